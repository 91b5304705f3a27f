/*
 * Turns key presses and button actions into an OnlineSession and shows that session's phase as
 * text. Typing, hosting, joining and changing the arena work only while Idle. Host and Join first
 * clear away a failed session through EndFailed, then go through Begin, which collects the
 * settings. Failure texts live in shownFailure_ when no session is left to ask, and Show chooses
 * between the two sources on each update.
 */
#include "online/OnlineMenu.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/net/NetLink.h"
#include "engine/platform/Replay.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "online/OnlineSession.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(OnlineMenu);

namespace {

constexpr const char* HOME_SCENE = "Home";

/// The keys an address is typed with, and what each types.
struct TypedKey {
  const char* key;
  char typed;
};
// Shift is not looked at, so the semicolon key types a colon either way.
constexpr TypedKey PUNCTUATION[] = {{"Period", '.'}, {"Minus", '-'}, {"Semicolon", ':'}};

/// HOST or HOST:PORT; the default port when none is given. False for a bad port.
bool SplitAddress(const std::string& text, std::string& host, std::uint16_t& port) {
  // The last colon divides the text: "den:7900" gives host "den" and port 7900. Without a colon,
  // substr takes the whole text as the host.
  const auto colon = text.rfind(':');
  host = text.substr(0, colon);
  port = OnlineSession::DEFAULT_PORT;
  if (colon == std::string::npos) return !host.empty();
  unsigned parsed = 0;
  const char* first = text.data() + colon + 1;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, parsed);
  // The digits must reach the end of the text and fit a port: "den:", "den:79x" and "den:70000"
  // all fail. The host is already written by then, so the outputs count only when the result is
  // true.
  if (ec != std::errc() || end != last || parsed < 1 || parsed > 65535 || host.empty()) return false;
  port = static_cast<std::uint16_t>(parsed);
  return true;
}

std::string JoinedAddresses() {
  std::string text;
  for (const auto& address : eng::NetLink::LocalAddresses()) text += (text.empty() ? "" : ", ") + address;
  return text.empty() ? "no network found" : text;
}

}  // namespace

void OnlineMenu::Start() {
  typed_ = eng::Service<eng::Prefs>::Get().GetString(ADDRESS_KEY);
  // A session that is still there on return to this screen keeps its arena on the label instead of
  // the first one.
  if (const auto* session = OnlineSession::Current()) arenaIndex_ = session->Arena();
  Show();
}

void OnlineMenu::Update() {
  // Typing stops while a match is under way, so the "Joining" text goes on naming the address that
  // was used.
  if (Idle()) Type();
  Show();
}

// No match under way: none, or one that failed (back from its fight, its reason on screen).
bool OnlineMenu::Idle() {
  const OnlineSession* session = OnlineSession::Current();
  return !session || session->GetPhase() == OnlineSession::Phase::over;
}

// A failed match's reason stays on screen once the next try begins.
void OnlineMenu::EndFailed() {
  if (const OnlineSession* session = OnlineSession::Current()) {
    // The text is copied before End, after which the session can no longer be asked.
    shownFailure_ = session->Failure();
    OnlineSession::End();
  }
}

void OnlineMenu::Type() {
  bool changed = false;
  auto add = [&](char c) {
    // At 64 characters a further one is dropped, but the key still counts as a change and clears
    // the old failure.
    if (typed_.size() < MAX_ADDRESS) typed_ += c;
    changed = true;
  };
  for (char c = '0'; c <= '9'; ++c)
    if (eng::Input::GetKeyDown(std::string(1, c))) add(c);
  // Letter keys are asked for by their capital and stored in lower case: 'C' - 'A' + 'a' is 'c'.
  for (char c = 'A'; c <= 'Z'; ++c)
    if (eng::Input::GetKeyDown(std::string(1, c))) add(static_cast<char>(c - 'A' + 'a'));
  for (const auto& [key, typed] : PUNCTUATION)
    if (eng::Input::GetKeyDown(key)) add(typed);
  if (eng::Input::GetKeyDown("Backspace") && !typed_.empty()) {
    typed_.pop_back();
    changed = true;
  }
  if (changed) shownFailure_.clear();
}

void OnlineMenu::Show() {
  address->text = "Address: " + typed_ + (Idle() ? "_" : "");
  arena->text = "Arena: " + OnlineSession::FightScenes()[static_cast<std::size_t>(arenaIndex_)];
  const OnlineSession* session = OnlineSession::Current();
  if (!session) {
    // With no session, the reason the last try ended comes before the general hint.
    status->text = shownFailure_.empty() ? "Host a match, or type the host's address and join" : shownFailure_;
    return;
  }
  using Phase = OnlineSession::Phase;
  switch (session->GetPhase()) {
    case Phase::waiting:
      status->text = session->GetRole() == OnlineSession::Role::host
                         ? "Waiting for the other player on port " + std::to_string(session->Port()) +
                               "\nThis machine: " + JoinedAddresses()
                         : "Joining " + typed_ + " ...";
      break;
    case Phase::measuring: status->text = "Connected: measuring the round trip"; break;
    case Phase::starting:
    case Phase::fighting:
    case Phase::afterFight: status->text = "The fight begins"; break;
    case Phase::over: status->text = session->Failure(); break;
  }
}

// Starts a session with the equipped weapon and suit, the content version and the chosen arena. On
// failure the reason goes to shownFailure_, where Show finds it, so Host and Join can ignore the
// result.
bool OnlineMenu::Begin(bool hosting, const std::string& host, std::uint16_t port) {
  eng::Engine& engine = eng::Engine::Current();
  const Wallet& wallet = eng::Service<Wallet>::Get();
  OnlineSession::Settings settings;
  settings.role = hosting ? OnlineSession::Role::host : OnlineSession::Role::joiner;
  settings.host = host;
  settings.port = port;
  settings.pick = {static_cast<std::int16_t>(wallet.equippedWeaponID),
                   static_cast<std::int16_t>(wallet.equippedSuitID)};
  settings.contentVersion = eng::Replay::ContentVersion(engine.content(), engine.Options().gameVersion);
  settings.arena = static_cast<std::uint8_t>(arenaIndex_);
  // The save folder is set only when the preferences are kept in a file, and is then that file's
  // folder.
  if (engine.prefs().IsPersistent()) settings.saveFolder = engine.prefs().FilePath().parent_path();
  std::string error;
  if (!OnlineSession::Begin(std::move(settings), error)) {
    shownFailure_ = error;
    return false;
  }
  shownFailure_.clear();
  return true;
}

void OnlineMenu::Host() {
  if (!Idle()) return;
  EndFailed();
  Begin(true, "", OnlineSession::DEFAULT_PORT);
}

void OnlineMenu::Join() {
  if (!Idle()) return;
  EndFailed();
  std::string host;
  std::uint16_t port = 0;
  if (!SplitAddress(typed_, host, port)) {
    shownFailure_ = "Type the host's address first, as 192.168.1.20 or 192.168.1.20:7811";
    return;
  }
  // Stored before the attempt, so the address is remembered even if the connection fails.
  eng::Service<eng::Prefs>::Get().SetString(ADDRESS_KEY, typed_);
  Begin(false, host, port);
}

void OnlineMenu::NextArena() {
  // The session received its arena in Begin, so a change during a match would only make the label
  // wrong.
  if (!Idle()) return;
  // Wraps round: with three scenes, index 2 is followed by 0.
  arenaIndex_ = (arenaIndex_ + 1) % static_cast<int>(OnlineSession::FightScenes().size());
}

void OnlineMenu::Back() {
  OnlineSession::End();
  eng::LoadScene(HOME_SCENE);
}

void OnlineMenu::OnDestroy() {
  const OnlineSession* session = OnlineSession::Current();
  using Phase = OnlineSession::Phase;
  // A session in the starting, fighting or afterFight phase is left alone, because it has to
  // outlive this screen once the fight takes over.
  if (session && (session->GetPhase() == Phase::waiting || session->GetPhase() == Phase::measuring ||
                  session->GetPhase() == Phase::over))
    OnlineSession::End();
}

void OnlineMenu::Reflect(eng::Fields& f) {
  f("status", status);
  f("address", address);
  f("arena", arena);
  f.Action("Host", &OnlineMenu::Host);
  f.Action("Join", &OnlineMenu::Join);
  f.Action("NextArena", &OnlineMenu::NextArena);
  f.Action("Back", &OnlineMenu::Back);
}
