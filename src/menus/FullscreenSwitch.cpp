/*
 * Ties a toggle to the engine's fullscreen state: Start reads the state into the toggle, and the
 * SetFullscreen action hands its argument to the engine, with no copy kept here.
 */
#include "menus/FullscreenSwitch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Toggle.h"

TB_REGISTER_COMPONENT(FullscreenSwitch);

void FullscreenSwitch::Start() {
  SetEnabled(false);
  if (toggle) toggle->SetIsOn(eng::Engine::Current().Fullscreen(), false);
}

void FullscreenSwitch::SetFullscreen(bool fullscreen) { eng::Engine::Current().SetFullscreen(fullscreen); }

void FullscreenSwitch::Reflect(eng::Fields& f) {
  f("toggle", toggle);
  f.Action("SetFullscreen", &FullscreenSwitch::SetFullscreen);
}
