/*
 * Picks one of two sets of buttons by whether an OnlineSession exists at the start, then polls
 * that session for the line to show. The buttons only pass the wish on: Rematch asks the session,
 * Leave ends it and loads the home scene.
 */
#include "online/OnlineGameOver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "online/OnlineSession.h"

TB_REGISTER_COMPONENT(OnlineGameOver);

namespace {
constexpr const char* AFTER_LEAVING = "Home";
}

void OnlineGameOver::Start() {
  const bool online = OnlineSession::Current() != nullptr;
  retryButtons->SetActive(!online);
  homeButton->SetActive(!online);
  onlineButtons->SetActive(online);
  line->text = "";
  // Without a session there is nothing to poll, so the updates are switched off.
  if (!online) SetEnabled(false);
}

void OnlineGameOver::Update() {
  const OnlineSession* session = OnlineSession::Current();
  if (!session) return;
  // The end of the match outranks any rematch text, and the other player's leaving outranks the
  // session's own failure text.
  if (session->GetPhase() == OnlineSession::Phase::over || session->PeerLeft())
    line->text = session->PeerLeft() ? "The other player left the match" : session->Failure();
  else if (session->RematchAsked()) line->text = "Waiting for the other player";
  else if (session->PeerWantsRematch()) line->text = "The other player wants a rematch";
}

void OnlineGameOver::Rematch() {
  if (auto* session = OnlineSession::Current()) session->AskRematch();
}

void OnlineGameOver::Leave() {
  OnlineSession::End();
  eng::LoadScene(AFTER_LEAVING);
}

void OnlineGameOver::Reflect(eng::Fields& f) {
  f("retryButtons", retryButtons);
  f("homeButton", homeButton);
  f("onlineButtons", onlineButtons);
  f("line", line);
  f.Action("Rematch", &OnlineGameOver::Rematch);
  f.Action("Leave", &OnlineGameOver::Leave);
}
