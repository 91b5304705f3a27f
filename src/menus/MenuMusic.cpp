/*
 * Reads the saved music setting once at start and stops the source if it is off; without a save
 * the source is left alone.
 */
#include "menus/MenuMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(MenuMusic);

void MenuMusic::Start() {
  SetEnabled(false);
  const SaveGame* save = SaveGame::Instance();
  auto* source = GetComponent<eng::AudioSource>();
  if (save && !save->music && source) source->Stop();
}
