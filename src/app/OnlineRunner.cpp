/*
 * Turns the command line into the settings of an online session, begins that session and drives it
 * to its end. The engine must be booted first, because SettingsFor reads the wallet and the fight
 * setup as services. Headless, each pass of the loop runs one engine frame and then serves the
 * session until the next frame is due; once the loop ends, one JSON line goes to standard output.
 * In a window the engine runs its own loop instead. The session can end from inside a frame, so
 * the headless loop checks that it is still the current one before using it.
 */
#include "app/OnlineRunner.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Simulator.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Replay.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"
#include "match/FightSetup.h"
#include "online/OnlineMenu.h"
#include "online/OnlineSession.h"
#include "progression/Wallet.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FRAME = std::chrono::microseconds(16667);
constexpr const char* ONLINE_SCENE = "Online";
constexpr auto SNAPSHOT_PATIENCE = std::chrono::seconds(2);  // for the other side's state after a desync

// Nothing, with `error` set, only when --arena names no online fight scene. When both ports are
// given, hosting wins.
std::optional<OnlineSession::Settings> SettingsFor(eng::Engine& engine, const CommandLine& cl, std::string& error) {
  OnlineSession::Settings settings;
  settings.role = cl.hostPort ? OnlineSession::Role::host : OnlineSession::Role::joiner;
  settings.port = cl.hostPort ? *cl.hostPort : *cl.joinPort;
  settings.host = cl.joinHost;
  const Wallet& wallet = eng::Service<Wallet>::Get();
  settings.pick = {static_cast<std::int16_t>(wallet.equippedWeaponID),
                   static_cast<std::int16_t>(wallet.equippedSuitID)};
  const FightSetup& setup = eng::Service<FightSetup>::Get();
  settings.health = {setup.sides[0].health, setup.sides[1].health};
  // Built the same way as the version a replay is checked against, from the content and the game
  // version.
  settings.contentVersion = eng::Replay::ContentVersion(engine.content(), TILTBLADE_VERSION);
  settings.seed = cl.seed;
  settings.nudgeFrame = cl.onlineNudge;
  // With prefs kept in memory there is no save folder to name, so the setting keeps its default.
  if (engine.prefs().IsPersistent()) settings.saveFolder = engine.prefs().FilePath().parent_path();
  if (!cl.arena.empty()) {
    const auto& scenes = OnlineSession::FightScenes();
    auto found = std::find(scenes.begin(), scenes.end(), cl.arena);
    if (found == scenes.end()) {
      error =
          "--arena: an online match is fought in one of Hills, Dojo, Bamboo, Snow, Volcano, not \"" + cl.arena + "\"";
      return std::nullopt;
    }
    // The setting is a position in FightScenes(), not a name, so it depends on the order of that
    // list.
    settings.arena = static_cast<std::uint8_t>(found - scenes.begin());
  }
  return settings;
}

// Fields for one of three outcomes, then the connection figures common to them all. `stopped` is
// tested first, so a fight cut at its frame limit is told as such whatever the phase. Rates keep
// one decimal: 7 frames held in 90 seconds is 4.67 a minute, printed as 4.7.
nlohmann::ordered_json ResultLine(const OnlineSession& session, bool stopped) {
  nlohmann::ordered_json line;
  if (stopped) {
    const double seconds = session.FightSeconds();
    line = {
        {"online", "stopped"},
        {"frame", session.FightFrame()},
        {"framesPerSecond", std::round(session.FightFrame() / seconds * 10) / 10},
        {"framesHeldPerMinute", std::round(static_cast<double>(session.FightFramesHeld()) / seconds * 60 * 10) / 10}};
  } else if (session.GetPhase() == OnlineSession::Phase::over) {
    line = {{"online", "failed"}, {"reason", session.Failure()}};
    nlohmann::json files = nlohmann::json::array();
    for (const auto& file : session.DesyncFiles()) files.push_back(file.string());
    if (!files.empty()) line["files"] = files;
  } else {
    // Without a recorded end the line still has all its fields: frame 0, winner "none" and a hash
    // of sixteen zeros.
    const auto& end = session.LastFightEnd();
    // Sixteen hex digits and the closing null; the zero padding gives every hash the same length.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(end ? end->hash : 0));
    line = {{"online", "over"},
            {"frame", end ? end->frame : 0},
            {"winner", Simulator::WinnerName(end ? end->winner : 0)},
            {"hash", hash}};
  }
  line["delay"] = session.Delay();
  line["roundTripMs"] = session.RoundTripMs();
  line["framesHeld"] = session.FramesHeld();
  line["packetsIgnored"] = session.PacketsIgnored();
  return line;
}

/// One fight at 60 frames a second of wall time, as a person would play it, the script's
/// events fed at the fight's own frames.
ExitCode RunHeadless(eng::Engine& engine, OnlineSession& session, std::optional<eng::InputScript>& script,
                     std::optional<std::int64_t> frames) {
  // Clamped before the cast, as a larger count would wrap: 4294967296 would become 0.
  if (frames) session.StopAt(static_cast<std::uint32_t>(std::min<std::int64_t>(*frames, UINT32_MAX)));
  std::optional<nlohmann::ordered_json> stopped;
  // Empty until the first feed, so that frame 0 differs from it and gets its events too.
  std::optional<std::uint32_t> fedFrame;
  auto locate = [&engine](const std::string& label) { return engine.ui().LabelledButtonCentre(engine.scene(), label); };
  auto next = Clock::now();
  // Start of the wait for the other side, set once by whichever comes first, the frame limit or
  // the end of the session.
  std::optional<Clock::time_point> failedAt;
  bool left = false;  // the script left the match (Escape and Enter, or "Leave")
  while (!engine.QuitRequested()) {
    // Comes before any call on `session`, which may no longer exist once it is not the current
    // one.
    if (OnlineSession::Current() != &session) {
      left = true;
      break;
    }
    const auto phase = session.GetPhase();
    if (phase == OnlineSession::Phase::afterFight) break;
    if (frames && phase == OnlineSession::Phase::fighting && session.FightFrame() >= *frames) {
      // The other side may still need this side's last buttons: they go on being sent a while.
      if (!stopped) {
        // Taken once, at the moment of stopping, so the extra time spent sending does not change
        // the figures.
        stopped = ResultLine(session, true);
        failedAt = Clock::now();
      }
      if (Clock::now() - *failedAt > SNAPSHOT_PATIENCE) break;
    }
    if (phase == OnlineSession::Phase::over) {
      if (!failedAt) failedAt = Clock::now();
      if (!session.AwaitingPeerSnapshot() || Clock::now() - *failedAt > SNAPSHOT_PATIENCE) break;
    }
    // The loop can come round again while the fight stays on the same frame; comparing with the
    // last frame fed keeps an event from being fed twice.
    if (script && phase == OnlineSession::Phase::fighting && fedFrame != session.FightFrame()) {
      fedFrame = session.FightFrame();
      std::string error;
      if (!script->Feed(*fedFrame, engine.PlayerInput(), locate, error)) {
        eng::LogError(error);
        return ExitCode::usage;
      }
    }
    engine.Frame();
    // Counted from the last deadline, not from now, so a small delay is made up: after a 20 ms
    // frame the next one is due 13.3 ms later. After a 100 ms stall the deadline is more than a
    // frame behind, and the schedule restarts from now.
    next += FRAME;
    const auto now = Clock::now();
    if (next < now - FRAME) next = now;  // a stall is not caught up in a burst
    session.ServeUntil(next);
  }
  if (left) {
    std::cout << nlohmann::json{{"online", "left"}}.dump() << "\n" << std::flush;
    return engine.prefs().Close() ? ExitCode::ok : ExitCode::failed;
  }
  std::cout << (stopped ? *stopped : ResultLine(session, false)).dump() << "\n" << std::flush;
  // Read before End(), like the result line. A fight stopped at its frame limit is no failure,
  // even if the session ended during the wait.
  const bool failed = !stopped && session.GetPhase() == OnlineSession::Phase::over;
  OnlineSession::End();
  if (engine.FatalDataError()) return ExitCode::data;
  // Closed before the outcome is looked at, so the save is written after a failed match too.
  const bool saved = static_cast<bool>(engine.prefs().Close());
  return failed || !saved ? ExitCode::failed : ExitCode::ok;
}

}  // namespace

ExitCode RunOnline(eng::Engine& engine, const CommandLine& cl, std::optional<eng::InputScript>& script) {
  std::string error;
  auto settings = SettingsFor(engine, cl, error);
  OnlineSession* session = settings ? OnlineSession::Begin(std::move(*settings), error) : nullptr;
  if (!session) {
    std::fprintf(stderr, "tiltblade: %s\n", error.c_str());
    // Moving the settings out leaves the optional filled, so it is empty only when SettingsFor
    // refused the arena; otherwise it was Begin that failed.
    return settings ? ExitCode::failed : ExitCode::usage;
  }
  if (cl.headless) return RunHeadless(engine, *session, script, cl.frames);
  // In a window the Online screen follows the connection and says what goes wrong.
  if (!cl.joinHost.empty())
    engine.prefs().SetString(OnlineMenu::ADDRESS_KEY, cl.joinHost + ":" + std::to_string(*cl.joinPort));
  if (eng::SceneExists(ONLINE_SCENE)) engine.RequestSceneLoad(ONLINE_SCENE);
  engine.RunUntilQuit();
  OnlineSession::End();
  return engine.prefs().Close() ? ExitCode::ok : ExitCode::failed;
}
