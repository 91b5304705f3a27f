#include "match/FightSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "fighter/MultiplierRecord.h"
#include "fighter/Ninja.h"
#include "fighter/WeaponHit.h"
#include "match/Countdown.h"
#include "match/GameControl.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"

TB_REGISTER_COMPONENT(FightSounds);

namespace {

constexpr std::array<const char*, FightSounds::CUE_COUNT> CUE_NAMES{
    "countdownBeep", "fight", "jump", "land", "swing", "clash", "heavyHit", "death", "banner"};

}  // namespace

// The countdown shows "3" on its first frame, so it is heard from before any first frame.
void FightSounds::Awake() {
  if (countdown) countdown->shown.Connect(*this, [this](const std::string& text) { OnCountdownShown(text); });
}

void FightSounds::Start() {
  SetEnabled(false);  // everything here answers signals
  GameControl* match = eng::Service<GameControl>::Find();
  if (!match) return;
  match->fighterLinked.Connect(*this, [this](Ninja& fighter) { Listen(fighter); });
  match->bannerShown.Connect(*this, [this] { Play(Cue::banner); });
  for (int side : {0, 1})
    if (Ninja* fighter = match->Fighter(side)) Listen(*fighter);
}

void FightSounds::Listen(Ninja& fighter) {
  if (std::ranges::find(heard, &fighter) != heard.end()) return;
  heard.emplace_back(&fighter);
  fighter.jumped.Connect(*this, [this] { Play(Cue::jump); });
  fighter.landed.Connect(*this, [this] { Play(Cue::land); });
  fighter.died.Connect(*this, [this] { Play(Cue::death); });
  fighter.landedHit.Connect(*this, [this](const WeaponHit& hit) { OnHit(hit); });
  if (auto* rig = fighter.weaponData ? fighter.weaponData->GetComponent<WeaponData>() : nullptr)
    for (auto& piece : rig->weaponScripts)
      if (piece) ListenTo(*piece, fighter);
}

void FightSounds::ListenTo(Weapon& piece, Ninja& fighter) {
  eng::Ref<Weapon> pieceRef = &piece;
  eng::Ref<Ninja> fighterRef = &fighter;
  piece.swung.Connect(*this, [this, pieceRef, fighterRef](float speed) {
    if (pieceRef && fighterRef) OnSwung(*pieceRef, *fighterRef, speed);
  });
  piece.clashed.Connect(*this, [this, fighterRef] {
    if (fighterRef && Fighting(*fighterRef)) Play(Cue::clash);
  });
}

// Once the fight is decided, tumbling rigs make no more swings or clashes.
bool FightSounds::Fighting(const Ninja& fighter) {
  return fighter.Health() > 0 && fighter.otherNinjaScript && fighter.otherNinjaScript->Health() > 0;
}

void FightSounds::OnCountdownShown(const std::string& text) {
  Play(countdown && text == countdown->message ? Cue::fight : Cue::countdownBeep);
}

// The rig plays its own hit sound; a heavy hit adds its weight on top. The match has put this
// hit's combo factor in place already (it heard the hit first).
void FightSounds::OnHit(const WeaponHit& hit) {
  float dealt = hit.damage * MultiplierProduct(hit.attacker.damageMultipliers);
  if (dealt >= heavyHitDamage) Play(Cue::heavyHit);
}

void FightSounds::OnSwung(const Weapon& piece, const Ninja& fighter, float speed) {
  if (!Fighting(fighter)) return;
  float span = swingFullSpeed - piece.swingSpeed;
  float loudness = span > 0 ? eng::Clamp((speed - piece.swingSpeed) / span, 0, 1) : 1;
  Play(Cue::swing, eng::Lerp(softestSwing, 1, loudness));
}

// Sounds overlap rather than cut each other off; repeatTime keeps one event that several pieces
// or both blades report from sounding twice. Real time, as the countdown runs with time frozen.
void FightSounds::Play(Cue cue, float volumeScale) {
  int i = Index(cue);
  double now = eng::Time::RealtimeSinceStartup();
  if (plays[i] > 0 && now - lastStart[i] < repeatTime) return;
  plays[i] += 1;
  lastStart[i] = now;
  if (eng::AudioSource* source = sources[i].Get()) source->PlayOneShot(source->clip, volumeScale);
}

void FightSounds::Reflect(eng::Fields& f) {
  f("countdown", countdown);
  for (int i = 0; i < CUE_COUNT; ++i) f(CUE_NAMES[i], sources[i]);
  f("heavyHitDamage", heavyHitDamage).Unit("HP").AtLeast(0);
  f("swingFullSpeed", swingFullSpeed).Unit("m/s").AtLeast(0);
  f("softestSwing", softestSwing).Unit("fraction").Range(0, 1);
  f("repeatTime", repeatTime).Unit("s").AtLeast(0);
}
