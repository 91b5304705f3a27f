/*
 * Shows or hides a panel each time the BackKey service asks about quitting, and ends the
 * application on Quit. Without a panel there is no question to show, so Ask quits at once.
 */
#include "menus/QuitPrompt.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/BackKey.h"

TB_REGISTER_COMPONENT(QuitPrompt);

void QuitPrompt::Start() {
  SetEnabled(false);
  if (panel) panel->SetActive(false);
  eng::Service<BackKey>::Get().quitAsked.Connect(*this, [this] {
    // The panel's own state decides, so this stays right after a button has called Ask or Stay.
    if (panel && panel->ActiveSelf()) Stay();
    else Ask();
  });
}

void QuitPrompt::Ask() {
  if (panel) panel->SetActive(true);
  else Quit();
}

void QuitPrompt::Stay() {
  if (panel) panel->SetActive(false);
}

void QuitPrompt::Quit() { eng::QuitApplication(); }

void QuitPrompt::Reflect(eng::Fields& f) {
  f("panel", panel);
  f.Action("Ask", &QuitPrompt::Ask);
  f.Action("Stay", &QuitPrompt::Stay);
  f.Action("Quit", &QuitPrompt::Quit);
}
