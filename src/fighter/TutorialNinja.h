#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "fighter/Ninja.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

/// The training dummy of the first fight. On the ground it points a finger at the button of
/// player 1 that turns towards it; once its health falls below airHealth it rises to a fixed
/// point, grows, hangs over the player's weapon and shows both fingers: the player must jump to
/// finish it. At death it falls like any fighter. The lessons name what the player steers with:
/// the touch buttons, the keys or a game pad's shoulders. The lesson goes when the fight ends.
class TutorialNinja : public Ninja {
  TB_COMPONENT(TutorialNinja)
 public:
  eng::TemplateRef fingerL;       ///< finger shown on player 1's left button
  eng::TemplateRef fingerR;       ///< finger shown on player 1's right button
  eng::TemplateRef tutorialText;  ///< the instruction line, a Text
  eng::Vec2 airPosition{0, 12};   ///< world position of the air phase, m
  float airHealth = 25;           ///< health points below which the air phase starts
  float airScale = 2;             ///< the dummy's scale in the air phase, factor
  // On the touch buttons.
  std::string leftText = "PRESS LEFT TO TURN LEFT";
  std::string rightText = "PRESS RIGHT TO TURN RIGHT";
  std::string jumpText = "PRESS BOTH BUTTONS AT THE SAME TIME TO JUMP";
  // On the keyboard: the dummy only meets a player alone, who has the arrow keys as well.
  std::string keysLeftText = "PRESS A OR LEFT ARROW TO TURN LEFT";
  std::string keysRightText = "PRESS D OR RIGHT ARROW TO TURN RIGHT";
  std::string keysJumpText = "PRESS A AND D, OR BOTH ARROWS, AT ONCE TO JUMP";
  // On a game pad.
  std::string padLeftText = "PRESS THE LEFT SHOULDER TO TURN LEFT";
  std::string padRightText = "PRESS THE RIGHT SHOULDER TO TURN RIGHT";
  std::string padJumpText = "PRESS BOTH SHOULDERS AT THE SAME TIME TO JUMP";

  bool InAir() const { return inAir; }

  void Start() override;
  void Update() override;
  void Flip() override;
  void AddHealth(float addedHealth) override;
  void Reflect(eng::Fields& f) override;

 protected:
  void EndHurt() override;
  void Die() override;

 private:
  /// The three lines for what the player steers with.
  struct Lesson {
    const std::string& left;
    const std::string& right;
    const std::string& jump;
  };
  Lesson PlayersLesson() const;
  bool FightOver() const;
  void HideLesson();
  void PlaceFinger();
  void StartAir();
  void TrackOtherWeapon();
  /// Clones the finger onto the button unless one is shown there already.
  void ShowFinger(eng::Ref<eng::GameObject>& shown, const eng::TemplateRef& finger, bool leftButton);
  void Say(const std::string& line);

  eng::Ref<eng::GameObject> fingerLInst;
  eng::Ref<eng::GameObject> fingerRInst;
  eng::Ref<eng::Text> tutorialTextInst;
  bool inAir = false;
};
