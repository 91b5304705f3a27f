#pragma once
#include "engine/core/Math.h"

class ComboCounter;
class Crate;
class CrateSpawner;
class FighterSwitch;
class GameControl;
class Ninja;
struct MatchSide;
struct WeaponHit;

/// Wires the fighters into the match: their bars, combo labels, side labels and markers, the
/// camera and the crates, and the signals the match answers (hits, shakes, deaths, summoned
/// shadows, the fighter switch and what crates ask for). Its connections end with the match.
class MatchWiring {
 public:
  explicit MatchWiring(GameControl& match) : match_(match) {}

  /// Links both fighters; again after a fighter switch, which listens only to the newcomer.
  void LinkObjects();
  void ListenTo(CrateSpawner& spawner);

 private:
  void Link(MatchSide& side);
  void ShowSide(int side);
  eng::Color SuitColour(int side) const;
  void ListenTo(MatchSide& side);
  void ListenTo(Crate& crate);
  void ListenTo(FighterSwitch& fighterSwitch);
  /// A shadow on a fighter's side: kept in view, its hits and shakes heard like the fighter's.
  void ListenToSummoned(Ninja& shadow);
  void ListenToHits(Ninja& fighter);
  void OnWeaponHit(const WeaponHit& hit);
  static ComboCounter* ComboOf(Ninja& attacker);
  void OnFighterDied(const Ninja& fallen);

  GameControl& match_;
};
