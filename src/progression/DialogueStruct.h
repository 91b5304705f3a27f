#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/RecordCodec.h"

/// One line of dialogue: who speaks, with their portrait, and on which side the card stands.
/// The speech cards of the menus show it; the level metadata lists it.
struct DialogueStruct {
  eng::SpriteRef thumbnail;  ///< the speaker's portrait
  std::string name;          ///< the speaker's name
  std::string text;
  bool right = false;  ///< the card stands on the right

  /// The line with a portrait in suit |listed| shown in suit |worn| instead (an enemy dressed
  /// apart from the player); unchanged where the scene holds no suit pictures.
  DialogueStruct Dressed(int listed, int worn) const;

  void Reflect(eng::Fields& f);
};

TB_RECORD(DialogueStruct);
