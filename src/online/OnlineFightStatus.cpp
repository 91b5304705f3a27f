/*
 * Rewrites a status line on each update from the current OnlineSession and runs the dialogue for
 * leaving the match. While the question is hidden only Escape counts; while it shows, Escape hides
 * it and Return ends the session and loads the home scene. Without a session Update does nothing.
 */
#include "online/OnlineFightStatus.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "online/OnlineSession.h"
#include "progression/SuitManager.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(OnlineFightStatus);

namespace {
constexpr const char* AFTER_LEAVING = "Home";

/// "Katana, Red suit": what a side fights with, as the catalogues name it.
std::string PickName(const online::Pick& pick) {
  const auto* weapon = eng::Service<WeaponManager>::Get().GetWeapon(pick.weapon);
  const auto* suit = eng::Service<SuitManager>::Get().GetSuit(pick.suit);
  // An ID that its catalogue lacks shows as "?", so a pick can read "?, Red suit".
  return (weapon ? weapon->name : "?") + ", " + (suit ? suit->name : "?");
}
}  // namespace

void OnlineFightStatus::Update() {
  OnlineSession* session = OnlineSession::Current();
  if (!session) return;
  // Both players see each other's choice beside the line's round trip and delay.
  std::string picks;
  if (const auto& start = session->CurrentStart())
    picks = "P1 " + PickName(start->picks[0]) + "   P2 " + PickName(start->picks[1]) + "   ";
  line->text = picks + "round trip " + std::to_string(session->RoundTripMs()) + " ms   delay " +
               std::to_string(session->Delay()) + " frames";
  const eng::Input& keys = eng::Engine::Current().PlayerInput();
  if (!question->ActiveSelf()) {
    if (keys.Pressed("Escape")) question->SetActive(true);
    // Returning here keeps one press of Escape from opening the question and closing it again in
    // the same update.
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
