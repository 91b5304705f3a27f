#pragma once
#include "match/ControllerKind.h"

/// One side's part of the next fight's set-up: written by the menus, read by the match when the
/// fight scene starts.
struct SideSetup {
  int suitId = 0;        ///< suit catalogue id of the side's fighter
  int weaponId = 0;      ///< weapon catalogue id of its rig
  float health = 99.9f;  ///< starting health, health points
  ControllerKind controller = ControllerKind::p1NinjaController;
  float aiReactionTime = 0.05f;  ///< s between a computer opponent's decisions
  float damageFactor = 1;        ///< the side's damage multiplier; 1: as the weapon deals it
};
