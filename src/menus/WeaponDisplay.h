#pragma once
#include "engine/core/Ref.h"
#include "menus/CardDisplay.h"
#include "progression/WeaponManager.h"

class WeaponDisplayManager;

/// One card of the armory grid: the weapon's card picture, its name in its rarity colour, its
/// level, and a padlock over a weapon the player does not own.
class WeaponDisplay : public CardDisplay {
  TB_COMPONENT(WeaponDisplay)
 public:
  WeaponManager::WeaponInfo info;
  eng::Ref<WeaponDisplayManager> manager;
  eng::Ref<eng::Text> levelTxt;

  void SetWeapon(const WeaponManager::WeaponInfo& weapon, bool showLevel = true);
  void Refresh();

  void Reflect(eng::Fields& f) override;

 protected:
  void Picked() override;

 private:
  bool showLevel = true;
};
