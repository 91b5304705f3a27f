/*
 * Loads a named scene, or the active one again, both by way of Go, which unfreezes a match's time
 * before the change. At start the Button on the same object is made unusable if the named scene
 * does not exist.
 */
#include "menus/LoadScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "match/GameControl.h"
#include "match/TimeController.h"

TB_REGISTER_COMPONENT(LoadScene);

void LoadScene::Start() {
  SetEnabled(false);
  if (eng::SceneExists(sceneName)) return;
  if (auto* button = GetComponent<eng::Button>()) button->interactable = false;
}

void LoadScene::Load() {
  // Checked here as well as in Start, because sceneName is public and may have changed since.
  if (!eng::SceneExists(sceneName)) {
    eng::LogWarning("there is no scene \"" + sceneName + "\" to load");
    return;
  }
  Go(sceneName);
}

void LoadScene::Reload() { Go(eng::ActiveSceneName()); }

void LoadScene::Go(const std::string& scene) {
  if (GameControl* match = eng::Service<GameControl>::Find(); match && match->timeController)
    match->timeController->UnfreezeTime();
  eng::LoadScene(scene);
}

void LoadScene::Reflect(eng::Fields& f) {
  f("sceneName", sceneName);
  f.Action("Load", &LoadScene::Load);
  f.Action("Reload", &LoadScene::Reload);
}
