#pragma once
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Image;

/// What buttons, switches and sliders share: the interactable flag, the pressed state per
/// pointer and the state tints on the image they drive (by default the one on their object).
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Image> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  enum class State { normal, pressed, disabled };

  /// Held down by at least one pointer (only counted while interactable).
  bool IsPressed() const { return !pointersDown_.empty(); }
  State CurrentState() const { return !interactable ? State::disabled : IsPressed() ? State::pressed : State::normal; }
  /// Shows the current state on the driven image; the UI calls it every frame.
  virtual void RefreshLook();

  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnPointerUp(int pointerId, Vec2 position) override;
  void OnDisable() override { pointersDown_.clear(); }
  void Reflect(Fields& f) override;

 protected:
  /// The image the looks go to: targetGraphic, else the image on this object.
  Image* DrivenImage() const;
  Color TintFor(State state) const;
  /// Interactable and switched on.
  bool Usable() const { return interactable && IsActiveAndEnabled(); }

 private:
  std::set<int> pointersDown_;
};

}  // namespace eng
