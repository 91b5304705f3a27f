#pragma once
#include "engine/core/AssetRefs.h"
#include "match/ControllerKind.h"

class GameControl;
class Ninja;
class WeaponData;
struct MatchSide;

/// Puts a fight's two sides on the field for the match: each fighter cloned with its rig hinged
/// to it, its controller, its opponent and its starting health, the touch buttons for the human
/// players and each side's row of perk displays.
class MatchSpawner {
 public:
  explicit MatchSpawner(GameControl& match) : match_(match) {}

  void SpawnNinjas();
  void SpawnControlButtons();
  /// One perk display per perk of the side's weapon, in the weapon's order.
  void ShowPerks(const MatchSide& side) const;
  /// The rig hinged to a fighter, or null.
  static WeaponData* RigOf(const Ninja& fighter);

 private:
  Ninja* SpawnNinja(const eng::TemplateRef& fighter, float x, const eng::TemplateRef& rig) const;
  static void AddController(Ninja& fighter, ControllerKind kind, float reactionTime);

  GameControl& match_;
};
