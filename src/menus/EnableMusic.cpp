/*
 * Carries the music choice between a toggle and the save: Start copies the saved flag into the
 * toggle, and the ToggleMusic action writes it back, then starts or stops the source on the object
 * tagged "Music".
 */
#include "menus/EnableMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Toggle.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(EnableMusic);

void EnableMusic::Start() {
  SetEnabled(false);
  if (toggle) toggle->SetIsOn(eng::Service<SaveGame>::Get().music, false);
}

// The menu's own loop answers at once, so the switch is heard as well as saved.
void EnableMusic::ToggleMusic(bool on) {
  SaveGame& save = eng::Service<SaveGame>::Get();
  save.music = on;
  save.SaveExt();
  eng::GameObject* music = eng::FindWithTag("Music");
  auto* source = music ? music->GetComponent<eng::AudioSource>() : nullptr;
  // The choice has gone to the save by now, so a scene without music only skips the sound.
  if (!source) return;
  if (on) source->Play();
  else source->Stop();
}

void EnableMusic::Reflect(eng::Fields& f) {
  f("toggle", toggle);
  f.Action("ToggleMusic", &EnableMusic::ToggleMusic);
}
