/*
 * Keeps one weapon's level in the save store, falling back to 0, which counts as not owned.
 */
#include "progression/WeaponSave.h"

#include "engine/prefs/Prefs.h"
#include "progression/SaveGame.h"

std::string WeaponSave::Key() const { return SaveGame::WEAPON_KEY + std::to_string(ID) + LEVEL_KEY; }

void WeaponSave::Load() { level = SaveGame::Store().GetInt(Key(), 0); }

void WeaponSave::Save() const { SaveGame::Store().SetInt(Key(), level); }
