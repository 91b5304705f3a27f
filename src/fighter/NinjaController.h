#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class MovementButton;
class Ninja;

/// What a person steers with: the keyboard, a game pad or the touch buttons on the screen.
enum class InputDevice { keyboard, pad, touch };

/// Steers a fighter with two inputs: left alone turns left, right alone turns right, both jump.
/// Human controllers read keys and touch buttons; the AI derives from this and decides itself.
class NinjaController : public eng::Component {
 public:
  eng::Ref<eng::GameObject> ninja;   ///< the fighter's object, set by the match; Start requires its Ninja
  eng::Ref<MovementButton> button1;  ///< the left touch button (human players only)
  eng::Ref<MovementButton> button2;  ///< the right touch button

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

  virtual bool IsLeftButtonDown() = 0;
  virtual bool IsRightButtonDown() = 0;
  /// Seconds a computer opponent waits between decisions; people ignore it.
  virtual void SetReactionTime(float /*seconds*/) {}

 protected:
  /// The key or the game pad's button (engine key names) first; the touch button only when
  /// neither is held.
  static bool KeyOrButton(const char* key, const std::string& padKey, const eng::Ref<MovementButton>& button) {
    return HeldOn(key, padKey, button).has_value();
  }
  /// The same, saying which of them holds the input; nothing when none does.
  static std::optional<InputDevice> HeldOn(const char* key, const std::string& padKey,
                                           const eng::Ref<MovementButton>& button);

  eng::Ref<Ninja> ninjaScript;

 private:
  void TurnLeft();
  void TurnRight();
  void Jump();
  void DoingNothing();
  void NotJumping();
};
