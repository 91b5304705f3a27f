#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ButtonLook.h"
#include "engine/ui/PointerHandler.h"

namespace eng {
class Button;
}

/// One of a player's two touch buttons. Held while a pointer that went down on it is not
/// released (even after sliding off); while held, its partner shows the "up" look.
class MovementButton : public eng::Component, public eng::PointerHandler {
  TB_COMPONENT(MovementButton)
 public:
  eng::Ref<MovementButton> otherButton;  ///< the other button of the pair
  eng::ButtonLook upState;               ///< the look shown while the other button is held

  bool Pressed() const { return pressed; }
  void ChangeToUpImage();
  void ChangeBack();

  void Start() override;
  void OnPointerDown(int pointerId, eng::Vec2 position) override;
  void OnPointerUp(int pointerId, eng::Vec2 position) override;
  /// A hidden button (the paused HUD) never hears its finger lift, so it lets go now.
  void OnDisable() override;
  void Reflect(eng::Fields& f) override;

 private:
  void Release();
  void ShowLook(const eng::ButtonLook& look);

  eng::Ref<eng::Button> button;
  bool pressed = false;
  eng::ButtonLook originalState;
};
