#include "match/MatchWiring.h"

#include <string>

#include "crates/Crate.h"
#include "crates/CrateSpawner.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/ui/ProgressBar.h"
#include "fighter/FighterSwitch.h"
#include "fighter/Ninja.h"
#include "fighter/WeaponHit.h"
#include "match/CameraTracker.h"
#include "match/ComboCounter.h"
#include "match/ComboText.h"
#include "match/Countdown.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "match/HealthBar.h"
#include "match/PlayerLabel.h"
#include "match/Shaker.h"
#include "match/SideMarker.h"
#include "match/TimeController.h"
#include "progression/SuitManager.h"
#include "weapons/ShadowNinja.h"

namespace {

constexpr int P1 = 0;
constexpr int P2 = 1;

}  // namespace

void MatchWiring::LinkObjects() {
  if (!match_.Fighter(P1) || !match_.Fighter(P2)) return;
  for (MatchSide& side : match_.sides) Link(side);
  ShowSide(P1);
  ShowSide(P2);
  if (match_.crateSpawner) match_.crateSpawner->ninjas = {match_.sides[P1].fighter, match_.sides[P2].fighter};
  const FightSetup& state = eng::Service<FightSetup>::Get();
  match_.Fighter(P1)->AddDamageMultiplier(DamageMultiplier(state.sides[0].damageFactor, match_.DAMAGE_MULTIPLIER_ID));
  match_.Fighter(P2)->AddDamageMultiplier(DamageMultiplier(state.sides[1].damageFactor, match_.DAMAGE_MULTIPLIER_ID));
}

void MatchWiring::Link(MatchSide& side) {
  Ninja& fighter = *side.fighter;
  if (auto* combo = fighter.GetComponent<ComboCounter>()) {
    combo->progressBar = side.comboBar;
    combo->comboText = side.comboText;
  }
  if (match_.cameraTracker) match_.cameraTracker->objectsToTrack.emplace_back(&fighter.gameObject());
  ListenTo(side);
}

// Each bar and each fighter's marker carry the side's label and suit colour, so who is who stays
// plain after the fighters pass each other. A replacement fighter takes over the side's marker.
void MatchWiring::ShowSide(int side) {
  const int other = side == P1 ? P2 : P1;
  const eng::Color colour = SuitColour(side);
  MatchSide& shown = match_.sides[side];
  std::string label;
  if (shown.label) label = shown.label->Show(!shown.isAI, !match_.sides[other].isAI, colour);
  if (!shown.marker) {
    eng::GameObject* marker = eng::Instantiate(match_.sideMarker);
    shown.marker = marker ? marker->GetComponent<SideMarker>() : nullptr;
  }
  if (!shown.marker) return;
  shown.marker->Follow(*match_.Fighter(side), *match_.Fighter(other), match_.countdown.Get());
  shown.marker->Show(label, colour);
}

eng::Color MatchWiring::SuitColour(int side) const {
  const FightSetup& state = eng::Service<FightSetup>::Get();
  const SuitManager::SuitInfo* suit =
      eng::Service<SuitManager>::Get().GetSuit(side == P1 ? state.sides[0].suitId : state.sides[1].suitId);
  return suit ? suit->colour : eng::Color{1, 1, 1, 1};
}

// The health bar follows the fighter, its weapon's hits come here, and its death ends the fight.
void MatchWiring::ListenTo(MatchSide& side) {
  if (side.listenedTo == side.fighter) return;
  side.listenedTo = side.fighter;
  Ninja& fighter = *side.fighter;
  eng::Ref<HealthBar> bar = side.health;
  fighter.healthUpdated.Connect(match_, [bar](float fraction) {
    if (bar) bar->SetPlayerHealth(fraction);
  });
  fighter.died.Connect(match_, [this, &fighter] { OnFighterDied(fighter); });
  fighter.shakeRequested.Connect(match_, [this](const CameraShake& shake) {
    if (match_.cameraShaker) match_.cameraShaker->Shake(shake);
  });
  fighter.summoned.Connect(match_, [this](Ninja& shadow) { ListenToSummoned(shadow); });
  if (auto* fighterSwitch = fighter.GetComponent<FighterSwitch>()) ListenTo(*fighterSwitch);
  ListenToHits(fighter);
  match_.fighterLinked.Emit(fighter);
}

void MatchWiring::ListenToSummoned(Ninja& shadow) {
  if (match_.cameraTracker) match_.cameraTracker->objectsToTrack.emplace_back(&shadow.gameObject());
  shadow.shakeRequested.Connect(match_, [this](const CameraShake& shake) {
    if (match_.cameraShaker) match_.cameraShaker->Shake(shake);
  });
  ListenToHits(shadow);
}

void MatchWiring::ListenToHits(Ninja& fighter) {
  fighter.landedHit.Connect(match_, [this](const WeaponHit& hit) { OnWeaponHit(hit); });
}

void MatchWiring::ListenTo(FighterSwitch& fighterSwitch) {
  fighterSwitch.replacing.Connect(match_,
                                  [this](Ninja& fallen, Ninja& newcomer) { match_.ReplaceNinja(fallen, newcomer); });
  fighterSwitch.bossFraming.Connect(match_, [this](bool on) {
    if (match_.cameraTracker) match_.cameraTracker->eclipseCamera = on;
  });
}

void MatchWiring::ListenTo(CrateSpawner& spawner) {
  spawner.dropped.Connect(match_, [this](Crate& crate) { ListenTo(crate); });
}

// A falling crate and a bomb's blast stay in view; pickups shake the camera, a bomb slows time.
void MatchWiring::ListenTo(Crate& crate) {
  crate.trackRequested.Connect(match_, [this](eng::GameObject& object) {
    if (match_.cameraTracker) match_.cameraTracker->objectsToTrack.emplace_back(&object);
  });
  crate.untrackRequested.Connect(match_, [this](eng::GameObject& object) {
    if (match_.cameraTracker)
      std::erase_if(match_.cameraTracker->objectsToTrack,
                    [&object](const auto& tracked) { return tracked == &object; });
  });
  crate.shakeRequested.Connect(match_, [this](const CameraShake& shake) {
    if (match_.cameraShaker) match_.cameraShaker->Shake(shake);
  });
  crate.timePauseRequested.Connect(match_, [this](float seconds) {
    if (match_.timeController) match_.timeController->PauseTime(seconds);
  });
}

// The match's part of every hit, a blade's or a projectile's, before the weapon shows the cut and
// deals the damage: this hit's combo factor must be in place by then.
void MatchWiring::OnWeaponHit(const WeaponHit& hit) {
  if (ComboCounter* combo = ComboOf(hit.attacker))
    if (eng::GameObject* label = combo->OnWeaponHit())
      label->transform().SetPosition({hit.point.x, hit.point.y, label->transform().Position().z});
  if (match_.cameraShaker) match_.cameraShaker->WeaponShake();
  if (match_.timeController) match_.timeController->WeaponPauseTime();
}

// A shadow has no counter of its own: its hits count in its summoner's combo, the side's.
ComboCounter* MatchWiring::ComboOf(Ninja& attacker) {
  auto* shadow = dynamic_cast<ShadowNinja*>(&attacker);
  Ninja* counted = shadow && shadow->Summoner() ? shadow->Summoner() : &attacker;
  return counted->GetComponent<ComboCounter>();
}

// The camera keeps the fallen fighter's rig in view as it flies off.
void MatchWiring::OnFighterDied(const Ninja& fallen) {
  if (match_.cameraTracker && fallen.weaponData) match_.cameraTracker->objectsToTrack.push_back(fallen.weaponData);
  match_.OnGameOver(fallen.otherNinjaScript.Get());
}
