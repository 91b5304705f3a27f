/*
 * Builds both fighters from the templates in match_.sides and connects them to controllers,
 * opponents, perks and touch buttons. SpawnNinjas must come first: it stores the fighters and adds
 * the controllers that SpawnControlButtons later inspects to find the human players. Results go
 * back into the match's sides and buttons, which other code reads, such as isAI for the choice of
 * banner. When a template cannot be created, the steps that depend on it are left out.
 */
#include "match/MatchSpawner.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/Ninja.h"
#include "fighter/P1NinjaController.h"
#include "fighter/P2NinjaController.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "match/PerkDisplay.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponPerk.h"

namespace {

constexpr int P1 = 0;
constexpr int P2 = 1;

}  // namespace

// Null both when the fighter has no rig object and when that object carries no WeaponData.
WeaponData* MatchSpawner::RigOf(const Ninja& fighter) {
  return fighter.weaponData ? fighter.weaponData->GetComponent<WeaponData>() : nullptr;
}

void MatchSpawner::SpawnNinjas() {
  // The sides stand mirrored around x = 0: with playerSpawnX 5, player 1 starts at -5 and player 2
  // at 5.
  Ninja* p1 = SpawnNinja(match_.sides[P1].ninja, -match_.playerSpawnX, match_.sides[P1].weapon);
  Ninja* p2 = SpawnNinja(match_.sides[P2].ninja, match_.playerSpawnX, match_.sides[P2].weapon);
  // Stored before the check, so after a failure the side holds null and SpawnControlButtons
  // returns early.
  match_.sides[P1].fighter = p1;
  match_.sides[P2].fighter = p2;
  if (!p1 || !p2) {
    eng::LogError("GameControl: a fighter or its weapon could not be created; no fight is set up");
    return;
  }
  const FightSetup& state = eng::Service<FightSetup>::Get();
  float reaction = 0;
  ControllerKind kind = state.GetP1Controller(reaction);
  AddController(*p1, kind, reaction);
  // The call overwrites reaction, so player 1's controller has to be added before it.
  kind = state.GetP2Controller(reaction);
  AddController(*p2, kind, reaction);
  // Alone at the keyboard, a player may steer with the arrow keys too.
  if (auto* human = p1->GetComponent<P1NinjaController>(); human && !p2->GetComponent<P2NinjaController>())
    human->arrowsToo = true;
  // Opponents can be linked only now that both bodies exist.
  p1->otherNinja = &p2->gameObject();
  p2->otherNinja = &p1->gameObject();
  p1->startingHealth = state.GetP1Health();
  p2->startingHealth = state.GetP2Health();
  // Needs the side's fighter, stored above, and the weaponData that SpawnNinja gave it.
  ShowPerks(match_.sides[P1]);
  ShowPerks(match_.sides[P2]);
}

// Clones the fighter and hinges its rig to it (the rig keeps its placement from the template).
Ninja* MatchSpawner::SpawnNinja(const eng::TemplateRef& fighter, float x, const eng::TemplateRef& rig) const {
  eng::GameObject* body = eng::Instantiate(fighter, eng::Vec3(x, match_.playerSpawnY, 0), 0);
  Ninja* ninja = body ? body->GetComponent<Ninja>() : nullptr;
  if (!ninja) return nullptr;
  // The rig is created as a child of the body, so it moves to the spawn point with it.
  eng::GameObject* rigObject = eng::Instantiate(rig, body);
  if (!rigObject) return nullptr;
  ninja->weaponData = rigObject;
  if (auto* hinge = body->GetComponent<eng::HingeJoint2D>())
    hinge->SetConnectedBody(rigObject->GetComponent<eng::Rigidbody2D>());
  // The link back from rig to fighter; together with weaponData above, each can reach the other.
  if (auto* data = rigObject->GetComponent<WeaponData>()) data->ninja = body;
  return ninja;
}

// Controller kinds are class names in the component registry, so new controllers plug in by name.
void MatchSpawner::AddController(Ninja& fighter, ControllerKind kind, float reactionTime) {
  const char* name = ControllerClassName(kind);
  const eng::ComponentRegistry::Entry* entry = eng::ComponentRegistry::Instance().Find(name);
  if (!entry) {
    eng::LogError(std::string("GameControl: no controller class \"") + name + "\"; the fighter stands still");
    entry = eng::ComponentRegistry::Instance().Find(ControllerClassName(ControllerKind::emptyController));
  }
  auto* controller = dynamic_cast<NinjaController*>(fighter.gameObject().AddComponent(entry->create()));
  // A registered class that is not a NinjaController is still added to the fighter, but gets
  // neither its link nor a reaction time.
  if (!controller) return;
  controller->ninja = &fighter.gameObject();
  controller->SetReactionTime(reactionTime);
}

// A human player 2 beside a computer player 1 gets the two-player set, with only its own pair used.
void MatchSpawner::SpawnControlButtons() {
  Ninja* p1 = match_.Fighter(P1);
  Ninja* p2 = match_.Fighter(P2);
  if (!p1 || !p2) return;
  auto* controller1 = p1->GetComponent<NinjaController>();
  auto* controller2 = p2->GetComponent<NinjaController>();
  // The cast of a null controller gives null, so a true flag also proves the pointer used below is
  // valid.
  bool p1Human = dynamic_cast<P1NinjaController*>(controller1) != nullptr;
  bool p2Human = dynamic_cast<P2NinjaController*>(controller2) != nullptr;
  // Two computer sides need no buttons, and both keep isAI at its default of true.
  if (!p1Human && !p2Human) return;
  // Player 2 decides the set: a human player 1 against a computer gets the single-player one,
  // while any human player 2 brings the two-player one.
  eng::GameObject* set = eng::Instantiate(p2Human ? match_.twoPlayerButtons : match_.singlePlayerButtons);
  ButtonsData* data = set ? set->GetComponent<ButtonsData>() : nullptr;
  if (!data) return;
  if (p1Human) {
    controller1->button1 = data->p1Button1;
    controller1->button2 = data->p1Button2;
    // Cleared only once the button set exists; the banner later uses it to choose between "you"
    // and player names.
    match_.sides[P1].isAI = false;
  }
  if (p2Human) {
    controller2->button1 = data->p2Button1;
    controller2->button2 = data->p2Button2;
    match_.sides[P2].isAI = false;
  }
  if (match_.canvas) data->Setup(match_.canvas->gameObject());
  match_.buttons = data;
}

void MatchSpawner::ShowPerks(const MatchSide& side) const {
  WeaponData* rig = side.fighter ? RigOf(*side.fighter) : nullptr;
  if (!rig || !side.perks) return;
  for (auto& perk : rig->weaponPerks) {
    eng::GameObject* display = eng::Instantiate(match_.perkDisplay, &side.perks->gameObject());
    // An empty perk slot still gets its display, which is then left as the template made it.
    if (auto* shown = display ? display->GetComponent<PerkDisplay>() : nullptr; shown && perk) shown->SetPerk(*perk);
  }
}
