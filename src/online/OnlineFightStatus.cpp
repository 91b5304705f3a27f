#include "online/OnlineFightStatus.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "online/OnlineSession.h"

TB_REGISTER_COMPONENT(OnlineFightStatus);

namespace {
constexpr const char* AFTER_LEAVING = "Home";
}

void OnlineFightStatus::Update() {
  OnlineSession* session = OnlineSession::Current();
  if (!session) return;
  line->text = "Online   round trip " + std::to_string(session->RoundTripMs()) + " ms   delay " +
               std::to_string(session->Delay()) + " frames";
  const eng::Input& keys = eng::Engine::Current().PlayerInput();
  if (!question->ActiveSelf()) {
    if (keys.Pressed("Escape")) question->SetActive(true);
    return;
  }
  if (keys.Pressed("Escape")) {
    question->SetActive(false);
  } else if (keys.Pressed("Return")) {
    OnlineSession::End();
    eng::LoadScene(AFTER_LEAVING);
  }
}

void OnlineFightStatus::Reflect(eng::Fields& f) {
  f("line", line);
  f("question", question);
}
