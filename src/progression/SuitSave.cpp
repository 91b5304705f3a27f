/*
 * Maps one suit's owned flag to a store key; Load and Save build the same key from ID.
 */
#include "progression/SuitSave.h"

#include "progression/SaveGame.h"

std::string SuitSave::Key() const { return SaveGame::SUIT_KEY + std::to_string(ID) + OWNED_KEY; }

void SuitSave::Load() { owned = SaveGame::ReadFlag(Key(), false); }

void SuitSave::Save() const { SaveGame::WriteFlag(Key(), owned); }
