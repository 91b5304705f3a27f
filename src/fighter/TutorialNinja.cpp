#include "fighter/TutorialNinja.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "fighter/ButtonsData.h"
#include "fighter/MovementButton.h"
#include "fighter/P1NinjaController.h"
#include "fighter/WeaponRig.h"

TB_REGISTER_COMPONENT(TutorialNinja);

namespace {

/// The touch buttons of the fight; none when no human plays (the simulator), and then the
/// dummy fights without hints.
ButtonsData* FightButtons() { return eng::FindObjectOfType<ButtonsData>(); }

}  // namespace

void TutorialNinja::Start() {
  Ninja::Start();
  ButtonsData* buttons = FightButtons();
  if (!buttons) return;
  eng::GameObject* text = eng::Instantiate(tutorialText, &buttons->gameObject());
  tutorialTextInst = text ? text->GetComponent<eng::Text>() : nullptr;
}

void TutorialNinja::Update() {
  if (FightOver()) {
    HideLesson();
  } else if (!inAir) {
    if (Health() < airHealth) StartAir();
    else PlaceFinger();
  } else {
    TrackOtherWeapon();
    Say(PlayersLesson().jump);
  }
  Ninja::Update();
}

// One of the two fell: the banner takes over from the lesson.
bool TutorialNinja::FightOver() const { return Health() <= 0 || (otherNinjaScript && otherNinjaScript->Health() <= 0); }

void TutorialNinja::HideLesson() {
  for (eng::Ref<eng::GameObject>* shown : {&fingerLInst, &fingerRInst}) {
    if (*shown) eng::Destroy(shown->Get());
    *shown = nullptr;
  }
  if (tutorialTextInst) eng::Destroy(&tutorialTextInst->gameObject());
  tutorialTextInst = nullptr;
}

// Someone who has not pressed anything yet is taken to be at the keyboard.
TutorialNinja::Lesson TutorialNinja::PlayersLesson() const {
  auto* player = otherNinja ? otherNinja->GetComponent<P1NinjaController>() : nullptr;
  switch (player ? player->LastDevice() : InputDevice::touch) {
    case InputDevice::keyboard: return {keysLeftText, keysRightText, keysJumpText};
    case InputDevice::pad: return {padLeftText, padRightText, padJumpText};
    case InputDevice::touch: break;
  }
  return {leftText, rightText, jumpText};
}

// The player standing to the dummy's right must turn left to face it.
void TutorialNinja::PlaceFinger() {
  if (!otherNinja) return;
  const bool playerOnRight = otherNinja->transform().Position().x > gameObject().transform().Position().x;
  if (playerOnRight) {
    ShowFinger(fingerLInst, fingerL, true);
    if (fingerRInst) eng::Destroy(fingerRInst.Get());
    fingerRInst = nullptr;
    Say(PlayersLesson().left);
  } else {
    ShowFinger(fingerRInst, fingerR, false);
    if (fingerLInst) eng::Destroy(fingerLInst.Get());
    fingerLInst = nullptr;
    Say(PlayersLesson().right);
  }
}

void TutorialNinja::StartAir() {
  ShowFinger(fingerLInst, fingerL, true);
  ShowFinger(fingerRInst, fingerR, false);
  if (rb2d) rb2d->Freeze();  // kinematic and still: a body that keeps its speed would drift down
  eng::Transform& transform = gameObject().transform();
  transform.SetPosition({airPosition.x, airPosition.y, 0});
  // z stays 1: a flat scale would leave the object without a depth axis to invert.
  transform.SetLocalScale({airScale, airScale, 1});
  Say(PlayersLesson().jump);
  inAir = true;
}

// Hovering over the player's weapon, the dummy can only be reached with a jump.
void TutorialNinja::TrackOtherWeapon() {
  if (!otherNinjaScript || !otherNinjaScript->weaponData) return;
  eng::Transform& transform = gameObject().transform();
  const eng::Vec3 at = transform.Position();
  transform.SetPosition({otherNinjaScript->weaponData->transform().Position().x, at.y, at.z});
}

void TutorialNinja::ShowFinger(eng::Ref<eng::GameObject>& shown, const eng::TemplateRef& finger, bool leftButton) {
  if (shown) return;
  ButtonsData* buttons = FightButtons();
  MovementButton* button = buttons ? (leftButton ? buttons->p1Button1 : buttons->p1Button2).Get() : nullptr;
  if (button) shown = eng::Instantiate(finger, &button->gameObject());
}

void TutorialNinja::Say(const std::string& line) {
  if (tutorialTextInst) tutorialTextInst->text = line;
}

void TutorialNinja::Flip() {
  if (!inAir) Ninja::Flip();
}

// A hit in the air ends without the hurt jump and without falling: the dummy keeps hanging.
void TutorialNinja::EndHurt() {
  if (!inAir) {
    Ninja::EndHurt();
    return;
  }
  BeginInvincible();
  eng::Collider2D::SetAllEnabled(gameObject(), true);
  if (weaponDataScript) weaponDataScript->EnableWeapons();
}

// Hanging in the air the dummy is in reach of falling crates but not of a player who has not
// learnt to jump yet: a heal there would undo the blows that brought it up.
void TutorialNinja::AddHealth(float addedHealth) {
  if (!inAir) Ninja::AddHealth(addedHealth);
}

void TutorialNinja::Die() {
  inAir = false;
  if (rb2d) rb2d->SetKinematic(false);
  Ninja::Die();
}

void TutorialNinja::Reflect(eng::Fields& f) {
  Ninja::Reflect(f);
  f("fingerL", fingerL);
  f("fingerR", fingerR);
  f("tutorialText", tutorialText);
  f("airPosition", airPosition).Unit("m").Range(-eng::WORLD_EXTENT, eng::WORLD_EXTENT);
  f("airHealth", airHealth).Unit("HP").AtLeast(0);
  f("airScale", airScale).Unit("factor").AtLeast(0);
  f("leftText", leftText);
  f("rightText", rightText);
  f("jumpText", jumpText);
  f("keysLeftText", keysLeftText);
  f("keysRightText", keysRightText);
  f("keysJumpText", keysJumpText);
  f("padLeftText", padLeftText);
  f("padRightText", padRightText);
  f("padJumpText", padJumpText);
  f.State("fingerLInst", fingerLInst);
  f.State("fingerRInst", fingerRInst);
  f.State("tutorialTextInst", tutorialTextInst);
  f.State("inAir", inAir);
}
