#include "match/ReplayButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/platform/SelfLauncher.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(ReplayButton);

namespace {
const std::filesystem::path* LastReplay() {
  eng::ReplayRecorder* recorder = eng::Engine::Current().recorder();
  return recorder && !recorder->LastWritten().empty() ? &recorder->LastWritten() : nullptr;
}
}  // namespace

void ReplayButton::Start() {
  SetEnabled(false);
  if (!LastReplay()) gameObject().SetActive(false);
}

void ReplayButton::Play() {
  if (const auto* file = LastReplay())
    eng::LaunchSelf({"--replay", file->string(), "--content", eng::Engine::Current().Options().contentRoot.string()});
}

void ReplayButton::Reflect(eng::Fields& f) { f.Action("Play", &ReplayButton::Play); }
