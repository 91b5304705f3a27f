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
/// finish it. At death it falls like any fighter.
class TutorialNinja : public Ninja {
  TB_COMPONENT(TutorialNinja)
 public:
  eng::TemplateRef fingerL;       ///< finger shown on player 1's left button
  eng::TemplateRef fingerR;       ///< finger shown on player 1's right button
  eng::TemplateRef tutorialText;  ///< the instruction line, a Text
  eng::Vec2 airPosition{0, 12};   ///< world position of the air phase, m
  float airHealth = 25;           ///< health points below which the air phase starts
  float airScale = 2;             ///< the dummy's scale in the air phase, factor
  std::string leftText = "PRESS LEFT TO TURN LEFT";
  std::string rightText = "PRESS RIGHT TO TURN RIGHT";
  std::string jumpText = "PRESS BOTH BUTTONS AT THE SAME TIME TO JUMP";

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
