/*
 * Stops the AudioSource on the same object if the save has music off; the setting is read only
 * once, at start.
 */
#include "menus/MenuMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(MenuMusic);

void MenuMusic::Start() {
  SetEnabled(false);
  auto* source = GetComponent<eng::AudioSource>();
  if (!eng::Service<SaveGame>::Get().music && source) source->Stop();
}
