/*
 * Carries a two-player match over a network link, from the first greeting through fights and
 * rematches to the goodbye. Admit drives it: before a frame it takes in packets, follows the
 * active scene and decides whether the frame may run. Packets go from Serve through the byte-level
 * Handle to the overload for their kind, and phase_ decides which are acted on. The host goes from
 * waiting through measuring to starting, while the joiner skips measuring. During a fight a frame
 * runs once both sides' buttons are known, and state hashes are compared to detect a divergence.
 */
#include "online/OnlineSession.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/Ninja.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "online/FightState.h"
#include "progression/SuitManager.h"
#include "progression/WeaponManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int PROBES = 8;         // round-trip probes sent while connecting
constexpr int PROBES_NEEDED = 5;  // answers that settle the round trip
constexpr auto PROBE_PATIENCE = std::chrono::seconds(2);
// With a hash every 60 frames, eight of them cover 480 frames, or 8 seconds of fight.
constexpr std::size_t HASHES_KEPT = 8;
constexpr auto KEEP_ALIVE = std::chrono::milliseconds(250);  // a word at least this often, so silence means trouble
constexpr const char* FAILED_SCENE = "Online";               // says why; its Back leads home
constexpr const char* STATUS_TEMPLATE = "online/fight_status";
constexpr const char* PAUSE_BUTTON = "PauseButton";
constexpr float NUDGE_SPEED = 3;  // m/s added to player 1 by the test hook
/// The scene's keys of each side's two buttons: what the fighters' controllers read.
constexpr std::array<std::array<const char*, 2>, 2> SIDE_KEYS = {{{"A", "D"}, {"Left", "Right"}}};

// Owns the one session. Pointers handed out by Begin and Current are valid only until End or the
// next Begin.
std::unique_ptr<OnlineSession> running;

std::uint64_t FreshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

// Unsigned arithmetic wraps, so the same seed leads to the same successor on any machine. A match
// begun with a fixed seed therefore repeats its whole chain of fight seeds.
std::uint64_t NextSeed(std::uint64_t seed) {
  seed += 0x9e3779b97f4a7c15ULL;
  seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9ULL;
  return seed ^ (seed >> 27);
}

// Steady time means something only on the machine that read it. That is enough for probes, because
// the peer echoes the stamp unchanged and the subtraction happens back here.
std::int64_t MicrosNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// The map is ordered by frame, so begin() is the oldest entry. With frames 59 to 479 held, adding
// 539 makes nine and drops 59.
template <class T>
void KeepNewest(std::map<std::uint32_t, T>& byFrame) {
  while (byFrame.size() > HASHES_KEPT) byFrame.erase(byFrame.begin());
}

// Ids arrive from the other machine, so Hello and Start are checked against this game's own lists
// before a fight is set up from them.
bool WeaponListed(int id) {
  const auto& weapons = eng::Service<WeaponManager>::Get().allWeapons;
  return std::ranges::any_of(weapons, [id](const auto& w) { return w.identifier == id; });
}

bool SuitListed(int id) {
  const auto& suits = eng::Service<SuitManager>::Get().allSuits;
  return std::ranges::any_of(suits, [id](const auto& s) { return s.identifier == id; });
}

std::string Stamp() {
  auto now = std::chrono::system_clock::now();
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

}  // namespace

// The order is part of what the peers agree on: Start carries only an index, so 1 has to mean
// "Dojo" on both machines.
const std::vector<std::string>& OnlineSession::FightScenes() {
  static const std::vector<std::string> scenes = {"Hills", "Dojo", "Bamboo", "Snow", "Volcano"};
  return scenes;
}

// Half the round trip is the one-way time. For 50 ms that is 25 ms, or 1.5 frames, rounded up to
// 2, plus one for a delay of 3. A zero round trip gives 1 and is raised to 2; 250 ms gives 9 and
// is cut to 8.
int OnlineSession::DelayFor(std::chrono::microseconds roundTrip) {
  const double frames = static_cast<double>(roundTrip.count()) / 2.0 / (1e6 * FRAME_SECONDS);
  return std::clamp(static_cast<int>(std::ceil(frames)) + 1, MIN_DELAY, MAX_DELAY);
}

OnlineSession* OnlineSession::Begin(Settings settings, std::string& error) {
  // The old session has to go first: its destructor clears the engine's frame gate, which would
  // otherwise unhook the new session.
  End();
  auto link = settings.role == Role::host ? eng::NetLink::Listen(settings.port)
                                          : eng::NetLink::Join(settings.host, settings.port);
  if (!link) {
    error = link.Error().message;
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. The settings are moved only after
  // the link has used the host and port.
  running.reset(new OnlineSession(std::move(settings), std::move(link).Value()));
  eng::Engine::Current().SetFrameGate(running.get());
  return running.get();
}

OnlineSession* OnlineSession::Current() { return running.get(); }

void OnlineSession::End() {
  if (!running) return;
  running->Leave();
  running.reset();
}

OnlineSession::OnlineSession(Settings settings, std::unique_ptr<eng::NetLink> link)
    : settings_(std::move(settings)), link_(std::move(link)), begun_(Clock::now()), lastHeard_(begun_) {
  nextSeed_ = settings_.seed.value_or(FreshSeed());
  // The link gets this answer ready-made, since a joiner told "full" may never reach Handle here.
  link_->SetRefusal(online::Encode(online::Refusal{online::Refusal::Reason::full, settings_.contentVersion}));
}

OnlineSession::~OnlineSession() {
  // The session sits in a static pointer and may be destroyed at program exit, when no engine is
  // left to unhook from.
  if (!eng::Engine::HasCurrent()) return;
  eng::Engine& engine = eng::Engine::Current();
  engine.SetFrameGate(nullptr);
  engine.SeparateWindowInput(false);
}

double OnlineSession::FightSeconds() const {
  return std::chrono::duration<double>(Clock::now() - fightStarted_).count();
}

// The median keeps one slow answer from stretching the delay. With an even count the upper of the
// two middle values is taken, and the result is cut to whole milliseconds. Before any probe is
// answered, the link's own figure stands in.
int OnlineSession::RoundTripMs() const {
  if (roundTrips_.empty()) return static_cast<int>(link_->RoundTripMs());
  std::vector<std::int64_t> sorted = roundTrips_;
  std::ranges::sort(sorted);
  return static_cast<int>(sorted[sorted.size() / 2] / 1000);
}

// ---- the connection --------------------------------------------------------------------------

bool OnlineSession::Admit() {
  // Packets come first, without waiting, so that the scene check and the frame decision below work
  // with the newest phase and inputs. Returning false holds the frame back.
  Serve(0);
  FollowScene();
  if (phase_ == Phase::measuring && settings_.role == Role::host) MeasureRoundTrip();
  if (phase_ == Phase::fighting) return AdmitFightFrame();
  return true;
}

void OnlineSession::ServeUntil(std::chrono::steady_clock::time_point until) {
  for (auto now = Clock::now(); now < until; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    // Less than a millisecond left would round down to 0 and turn the loop into a busy spin, so at
    // least 1 ms is waited. The call can overrun its deadline by about that much.
    Serve(static_cast<std::uint32_t>(std::max<std::int64_t>(left, 1)));
  }
}

void OnlineSession::Serve(std::uint32_t waitMs) {
  // Sleeping in place of polling keeps ServeUntil from spinning once there is nothing left to
  // hear.
  if (phase_ == Phase::over && !pendingSnapshot_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return;  // only the other side's summary is still wanted
  }
  if (peerLeft_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return;
  }
  for (auto& event : link_->Poll(waitMs)) {
    // Any event counts as a sign of life, even a packet that Handle then drops as malformed.
    lastHeard_ = Clock::now();
    switch (event.kind) {
      case eng::NetLink::Event::Kind::joined:
        if (settings_.role == Role::joiner)
          Send(online::Hello{online::PROTOCOL, settings_.contentVersion, settings_.pick}, true);
        break;
      case eng::NetLink::Event::Kind::received: Handle(event.bytes); break;
      case eng::NetLink::Event::Kind::left:
        // A waiting host ignores a departure and goes on listening, so a refused joiner does not
        // end the session. A joiner has nobody else to wait for and fails.
        if (phase_ != Phase::waiting || settings_.role == Role::joiner) PeerGone("Connection lost");
        break;
    }
  }
  // The clock is read and the limits are checked after polling. Packets that queued up during a
  // long local stall thus refresh lastHeard_ before the silence is judged.
  const auto now = Clock::now();
  if (link_->Connected() && phase_ != Phase::over && now - lastSent_ > KEEP_ALIVE)
    Send(online::Ping{static_cast<std::uint64_t>(MicrosNow())}, false);
  // On the joiner begun_ stays at the session's creation, because only the host restarts it in
  // StartProbing. The "5 s" in the text has to be kept in step with JOIN_TIMEOUT.
  if (phase_ == Phase::waiting && settings_.role == Role::joiner && now - begun_ > JOIN_TIMEOUT) {
    Fail("No answer from " + settings_.host + ":" + std::to_string(settings_.port) + " within 5 s");
  } else if (phase_ != Phase::waiting && phase_ != Phase::over && !peerLeft_ && now - lastHeard_ > SILENCE_LIMIT) {
    Fail("Connection lost");
  }
}

void OnlineSession::Handle(const std::vector<std::uint8_t>& bytes) {
  auto message = online::ParseMessage(bytes);
  if (!message) {
    eng::LogWarning("online: a malformed packet from the other player was dropped");
    return;
  }
  // The branches are tested at compile time and there is no final else, so a message kind added to
  // the variant but not named here is silently ignored.
  std::visit(
      [this](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, online::Ping>) {
          Send(online::Pong{m.stamp}, false);
        } else if constexpr (std::is_same_v<T, online::Inputs>) {
          // Without the fight number, a late packet from the previous fight would feed its buttons
          // into the same frame numbers of this one.
          if (lockstep_ && start_ && m.fight == start_->fight) lockstep_->Heard(m);
        } else if constexpr (std::is_same_v<T, online::Rematch>) {
          peerRematch_ = true;
          // The two wishes may come in either order. This covers the peer asking second;
          // AskRematch covers the host asking second. Only the host starts the fight, so there is
          // a single Start.
          if (rematchAsked_ && settings_.role == Role::host && phase_ == Phase::afterFight) SendStart();
        } else if constexpr (std::is_same_v<T, online::Leave>) {
          PeerGone("The other player left the match");
        } else if constexpr (std::is_same_v<T, online::Hello> || std::is_same_v<T, online::Refusal> ||
                             std::is_same_v<T, online::Pong> || std::is_same_v<T, online::Start> ||
                             std::is_same_v<T, online::StateHash> || std::is_same_v<T, online::Snapshot>) {
          Handle(m);
        }
      },
      *message);
}

// Gone after the deciding frame (a goodbye, or the line closing after one): the fight plays out
// here and counts. Before it, the match fails for the reason given.
void OnlineSession::PeerGone(const std::string& why) {
  // A goodbye is usually followed by the line closing; the second report changes nothing.
  if (peerLeft_) return;
  if ((phase_ == Phase::fighting && pendingEnd_) || phase_ == Phase::afterFight) peerLeft_ = true;
  else Fail(why);
}

void OnlineSession::Handle(const online::Hello& hello) {
  // A repeated Hello, or one sent after probing began, is ignored, so the peer's pick cannot
  // change under a match being set up.
  if (settings_.role != Role::host || phase_ != Phase::waiting) return;
  if (hello.protocol != online::PROTOCOL || hello.contentVersion != settings_.contentVersion) {
    eng::LogWarning("online: refused a player with content version " + hello.contentVersion + " (this game has " +
                    settings_.contentVersion + ")");
    // The refusal has to be sent before the link lets the joiner go. The phase stays at waiting,
    // so another player can still join.
    Send(online::Refusal{online::Refusal::Reason::versionMismatch, settings_.contentVersion}, true);
    link_->LetGo();
    return;
  }
  if (!WeaponListed(hello.pick.weapon) || !SuitListed(hello.pick.suit)) {
    eng::LogWarning("online: refused a player whose weapon or suit this game lacks");
    link_->LetGo();
    return;
  }
  peerPick_ = hello.pick;
  StartProbing();
}

void OnlineSession::Handle(const online::Refusal& refusal) {
  if (settings_.role != Role::joiner) return;
  if (refusal.reason == online::Refusal::Reason::full) {
    Fail("The host is full: a match is already under way there");
    return;
  }
  Fail("Refused: the host has content version " + refusal.hostVersion + ", this game has " + settings_.contentVersion);
}

// The host may have waited for minutes, so the clock restarts here and MeasureRoundTrip counts
// from the Hello.
void OnlineSession::StartProbing() {
  phase_ = Phase::measuring;
  roundTrips_.clear();
  begun_ = Clock::now();
}

void OnlineSession::Handle(const online::Pong& pong) {
  // Keep-alive pings are answered too, and outside measuring their answers must not alter the
  // samples. SendStart therefore finds the same round trip, and picks the same delay, for a
  // rematch.
  if (phase_ != Phase::measuring) return;
  const std::int64_t took = MicrosNow() - static_cast<std::int64_t>(pong.stamp);
  // The stamp is whatever the peer sent back; one that lies in the future would give a negative
  // time and is dropped.
  if (took >= 0) roundTrips_.push_back(took);
}

// One probe a frame; the median of the answers sets the delay.
void OnlineSession::MeasureRoundTrip() {
  const auto waited = Clock::now() - begun_;
  // Five answers settle it at once. After two seconds a single one is enough, so a lossy line
  // still gets its fight.
  if (static_cast<int>(roundTrips_.size()) >= PROBES_NEEDED || (waited > PROBE_PATIENCE && !roundTrips_.empty())) {
    SendStart();
    return;
  }
  static_assert(PROBES > PROBES_NEEDED);
  // This is elapsed time in steps of 50 ms, not a tally of packets. At 120 ms it is 2 and a probe
  // goes out; from 400 ms it is 8 and probing pauses. If no answer has come after 2 seconds,
  // probing resumes.
  const auto sent = std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() / 50;
  if (sent < PROBES || waited > PROBE_PATIENCE) Send(online::Ping{static_cast<std::uint64_t>(MicrosNow())}, false);
}

// The host loads its own fight from the very struct it sends, so both sides work from equal
// values.
void OnlineSession::SendStart() {
  online::Start start;
  // The first fight is 0 and each rematch adds one; after 255 the cast wraps back to 0.
  start.fight = start_ ? static_cast<std::uint8_t>(start_->fight + 1) : 0;
  start.seed = nextSeed_;
  nextSeed_ = NextSeed(nextSeed_);
  start.arena = settings_.arena;
  start.delay = static_cast<std::uint8_t>(DelayFor(std::chrono::milliseconds(RoundTripMs())));
  // The host is side 0 and the joiner side 1, the same numbering that FollowScene gives to
  // Lockstep.
  start.picks = {settings_.pick, peerPick_.value_or(online::Pick{})};
  start.health = settings_.health;
  Send(start, true);
  LoadFight(start);
}

bool OnlineSession::Accepts(const online::Start& start, std::string& why) const {
  // The range test has to stay first, as it guards the lookup on its right.
  if (start.arena >= FightScenes().size() || !eng::SceneExists(FightScenes()[start.arena])) {
    why = "the host chose an arena this game lacks";
    return false;
  }
  for (const auto& pick : start.picks) {
    if (!WeaponListed(pick.weapon) || !SuitListed(pick.suit)) {
      why = "the host's set-up names a weapon or suit this game lacks";
      return false;
    }
  }
  if (start.picks[1] != settings_.pick) {
    why = "the host's set-up does not keep this player's choice";
    return false;
  }
  return true;
}

void OnlineSession::Handle(const online::Start& start) {
  // A joiner goes from waiting or from the game over straight to starting. A Start that arrives
  // while a fight is loading or running is ignored.
  if (settings_.role != Role::joiner || phase_ == Phase::starting || phase_ == Phase::fighting) return;
  std::string why;
  if (!Accepts(start, why)) {
    Fail("Refused: " + why);
    return;
  }
  LoadFight(start);
}

// Both peers set up the same fight from the start message alone: the scene, the seed, the
// picks, two people steering, nothing from either saved game.
void OnlineSession::LoadFight(const online::Start& start) {
  start_ = start;
  // Both wishes are used up by this fight; left standing, they would start the next rematch
  // without anyone asking.
  rematchAsked_ = peerRematch_ = false;
  FightSetup& state = eng::Service<FightSetup>::Get();
  for (int side = 0; side < 2; ++side) {
    SideSetup setup;
    setup.weaponId = start.picks[side].weapon;
    setup.suitId = start.picks[side].suit;
    setup.health = start.health[side];
    setup.controller = side == 0 ? ControllerKind::p1NinjaController : ControllerKind::p2NinjaController;
    state.sides[side] = setup;
  }
  state.activeLevel = 0;
  GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  package = GameOverPackage{};
  package.weapon = -1;  // an online win grants nothing but the session score
  // From here FollowScene watches for the arena to become the active scene, which is when the
  // fight proper begins.
  phase_ = Phase::starting;
  eng::Engine::Current().RequestSceneLoad(FightScenes()[start.arena], start.seed);
}

// Messages sent just once go reliably. Pings, pongs and inputs do not: a newer one soon replaces
// them, and input packets repeat recent frames anyway. Every send pushes back the next keep-alive
// ping.
void OnlineSession::Send(const online::Message& message, bool reliable) {
  link_->Send(online::Encode(message), reliable);
  lastSent_ = Clock::now();
}

void OnlineSession::Fail(const std::string& why) {
  // The first failure stands, so the line closing after a refusal does not overwrite the reason
  // shown to the player.
  if (phase_ == Phase::over) return;
  // This has to be read before phase_ is overwritten below.
  const bool inFight = phase_ == Phase::fighting || phase_ == Phase::starting;
  failure_ = why;
  phase_ = Phase::over;
  eng::LogWarning("online: " + why);
  // Frees the lockstep even in mid-frame, so callers must check the phase before using it again.
  // The link stays open, which OutOfSync relies on to receive the peer's summary.
  lockstep_.reset();
  eng::Engine& engine = eng::Engine::Current();
  engine.SeparateWindowInput(false);
  // An unfinished fight counts for nothing: its scene goes without its end ever running.
  if (inFight) engine.RequestSceneLoad(FAILED_SCENE);
}

void OnlineSession::AskRematch() {
  if (phase_ != Phase::afterFight || peerLeft_) return;
  rematchAsked_ = true;
  Send(online::Rematch{}, true);
  if (peerRematch_ && settings_.role == Role::host) SendStart();
}

void OnlineSession::Leave() {
  // After a failure or an earlier Leave no goodbye is sent, so End may safely repeat the call. The
  // goodbye has to go out before the link closes.
  if (phase_ != Phase::over) {
    Send(online::Leave{}, true);
    phase_ = Phase::over;
  }
  link_->Close();
  if (eng::Engine::HasCurrent()) eng::Engine::Current().SeparateWindowInput(false);
}

// ---- the fight -------------------------------------------------------------------------------

// The fight begins on its scene's first frame and ends when the scene gives way to another.
void OnlineSession::FollowScene() {
  if (!start_) return;
  const bool inArena = eng::ActiveSceneName() == FightScenes()[start_->arena];
  if (phase_ == Phase::starting && inArena) {
    phase_ = Phase::fighting;
    lockstep_ = std::make_unique<Lockstep>(settings_.role == Role::host ? 0 : 1, start_->delay);
    applied_ = {};
    // The last frame before a scene change is never looked at, because the phase has moved on by
    // then. Its number must not leak into this fight.
    ranFrame_.reset();
    pendingEnd_.reset();
    // These maps are keyed by frame alone, so entries left from the last fight would be compared
    // with this one's hashes.
    ownHashes_.clear();
    peerHashes_.clear();
    ownSnapshots_.clear();
    eng::Engine::Current().SeparateWindowInput(true);
    fightStarted_ = Clock::now();
    heldAtFightStart_ = held_;
    ShowStatus();
  } else if (phase_ == Phase::fighting && !inArena) {
    // The result is published only now that the arena is gone. It stays empty if the scene gave
    // way before anyone had won.
    fightEnd_ = pendingEnd_;
    lockstep_.reset();
    phase_ = Phase::afterFight;
    eng::Engine::Current().SeparateWindowInput(false);
  }
}

// The round trip, the delay and the leave question over the fight's HUD. Pausing is not
// offered online, and the touch buttons steer nothing: only the agreed buttons do.
void OnlineSession::ShowStatus() {
  GameControl* control = eng::Service<GameControl>::Find();
  if (!control || !control->canvas) return;
  if (auto* pause = control->canvas->gameObject().FindChild(PAUSE_BUTTON)) pause->SetActive(false);
  if (control->buttons) control->buttons->gameObject().SetActive(false);
  // A missing or broken template costs only the status display; the fight goes on.
  try {
    eng::Instantiate(eng::LoadTemplate(STATUS_TEMPLATE), &control->canvas->gameObject());
  } catch (const eng::DataError& e) {
    eng::LogWarning(e.Message());
  }
}

bool OnlineSession::AdmitFightFrame() {
  // The gate is called before frames, so the results of one frame can be read only on the next
  // call. Clearing ranFrame_ keeps a held frame from being examined twice.
  if (ranFrame_) {
    AfterFightFrame(*ranFrame_);
    ranFrame_.reset();
    // Looking at the frame may have found the peers out of sync, and Fail has then freed
    // lockstep_.
    if (phase_ != Phase::fighting) return true;
  }
  if (peerLeft_) {  // the fight is decided: its last frames run without anyone's buttons
    ApplyButtons({0, 0});
    eng::Engine::Current().SetNextFrameTime(FRAME_SECONDS);
    return true;
  }
  if (stopAt_ && lockstep_->NextFrame() >= *stopAt_) return false;
  lockstep_->Schedule(LocalButtons());
  // Inputs go out even when this frame is then held. If each side waited to be ready before
  // sending, one lost packet could leave both waiting for each other.
  online::Inputs outgoing = lockstep_->Outgoing();
  outgoing.fight = start_->fight;
  Send(outgoing, false);
  if (!lockstep_->Ready()) {
    ++held_;
    return false;
  }
  // The frame number is taken before Advance, which hands over the buttons of both sides for that
  // frame.
  ranFrame_ = lockstep_->NextFrame();
  ApplyButtons(lockstep_->Advance());
  // A fixed step replaces measured time, since two machines with different frame times would drift
  // apart.
  eng::Engine::Current().SetNextFrameTime(FRAME_SECONDS);
  return true;
}

// Reads the player's devices but steers nothing itself: the result reaches the fight only through
// the lockstep. Either key pair and either pad will do, 3 - player being the other pad. Both
// buttons held give 1 | 2 = 3.
std::uint8_t OnlineSession::LocalButtons() const {
  const eng::Input& window = eng::Engine::Current().PlayerInput();
  const int player = settings_.role == Role::host ? 1 : 2;
  auto held = [&](const char* key, const char* arrow, bool right) {
    return window.Held(key) || window.Held(arrow) || window.Held(eng::Input::PadKey(player, right)) ||
           window.Held(eng::Input::PadKey(3 - player, right));
  };
  return static_cast<std::uint8_t>((held("A", "Left", false) ? online::LEFT_BUTTON : 0) |
                                   (held("D", "Right", true) ? online::RIGHT_BUTTON : 0));
}

// Only changes become key events. Going from {1, 0} to {3, 0} sends a single press of "D", as "A"
// is already down; going on to {0, 0} releases both.
void OnlineSession::ApplyButtons(const std::array<std::uint8_t, 2>& buttons) {
  eng::Input& input = eng::Engine::Current().input();
  for (int side = 0; side < 2; ++side) {
    for (int b = 0; b < 2; ++b) {
      const std::uint8_t bit = b == 0 ? online::LEFT_BUTTON : online::RIGHT_BUTTON;
      const bool down = buttons[side] & bit;
      if (down != static_cast<bool>(applied_[side] & bit)) input.KeyEvent(SIDE_KEYS[side][b], down);
    }
  }
  applied_ = buttons;
}

void OnlineSession::AfterFightFrame(std::uint32_t frame) {
  GameControl* control = eng::Service<GameControl>::Find();
  // An empty nudgeFrame equals no frame. The push comes before the summary is taken, so a hash of
  // this same frame is made after it.
  if (settings_.nudgeFrame == frame && control && control->Fighter(0))
    if (auto* body = control->Fighter(0)->GetComponent<eng::Rigidbody2D>())
      body->SetVelocity(body->Velocity() + eng::Vec2(0, NUDGE_SPEED));
  const bool decided = control && (control->sides[0].won || control->sides[1].won);
  // Frames 59, 119, 179 and so on are hashed. On others the summary is built only when the fight
  // has just been decided.
  const bool hashNow = (frame + 1) % HASH_EVERY == 0;
  if (!(decided && !pendingEnd_) && !hashNow) return;
  const nlohmann::json summary = fight_state::Summary(frame);
  const std::uint64_t hash = fight_state::Hash(summary);
  if (decided && !pendingEnd_) {
    const bool p1 = control->sides[0].won, p2 = control->sides[1].won;
    // Set once, at the first decided frame. From then on PeerGone lets the fight play out instead
    // of failing the match.
    pendingEnd_ = FightEnd{frame, p1 && p2 ? 3 : p1 ? 1 : 2, hash};
  }
  if (!hashNow) return;
  // Hash and summary are stored and trimmed together, so OutOfSync finds the text for any frame
  // whose hash is still held.
  ownHashes_[frame] = hash;
  ownSnapshots_[frame] = summary.dump();
  KeepNewest(ownHashes_);
  KeepNewest(ownSnapshots_);
  Send(online::StateHash{start_->fight, frame, hash}, true);
  CompareHashes();
}

void OnlineSession::Handle(const online::StateHash& hash) {
  if (phase_ != Phase::fighting || !start_ || hash.fight != start_->fight) return;
  peerHashes_[hash.frame] = hash.hash;
  KeepNewest(peerHashes_);
  // Either side's hash may come first, so the comparison runs both here and after this side stores
  // its own.
  CompareHashes();
}

// Walks the peer's hashes from the oldest frame. Those without a counterpart here wait, equal ones
// are erased, and the first difference ends the match.
void OnlineSession::CompareHashes() {
  for (auto it = peerHashes_.begin(); it != peerHashes_.end();) {
    auto own = ownHashes_.find(it->first);
    if (own == ownHashes_.end()) {
      ++it;
      continue;
    }
    if (own->second != it->second) {
      OutOfSync(it->first);
      return;
    }
    it = peerHashes_.erase(it);
  }
}

// The replay goes to the replay folder at once; the dump of both states follows when the
// other side's summary arrives.
void OnlineSession::OutOfSync(std::uint32_t frame) {
  Send(online::Snapshot{frame, ownSnapshots_[frame]}, true);
  // This has to be set before Fail: once the phase is over, Serve polls only while a summary is
  // pending.
  pendingSnapshot_ = ownSnapshots_[frame];
  pendingSnapshotFrame_ = frame;
  eng::Engine& engine = eng::Engine::Current();
  desyncFiles_.clear();
  if (auto* recorder = engine.recorder()) {
    recorder->Finish();  // the fight kept its take when it began
    if (!recorder->LastWritten().empty()) desyncFiles_.push_back(recorder->LastWritten());
  }
  Fail("Out of sync");
}

void OnlineSession::Handle(const online::Snapshot& theirs) {
  // Only summaries of the same frame can be compared. Once the dump is made the pending one is
  // cleared, so a second copy is ignored.
  if (!pendingSnapshot_ || theirs.frame != pendingSnapshotFrame_) return;
  WriteDesyncDump(theirs);
}

void OnlineSession::WriteDesyncDump(const online::Snapshot& theirs) {
  // With exceptions turned off, bad text from the peer yields a discarded value, and the dump is
  // still written with a note in its place.
  nlohmann::json peer = nlohmann::json::parse(theirs.state, nullptr, false);
  if (peer.is_discarded()) peer = "not a state summary";
  nlohmann::json dump = {{"frame", theirs.frame},
                         {"role", settings_.role == Role::host ? "host" : "joiner"},
                         {"own", nlohmann::json::parse(*pendingSnapshot_, nullptr, false)},
                         {"peer", peer}};
  // Cleared before the folder check, so that Serve stops polling even when nothing is to be
  // written.
  pendingSnapshot_.reset();
  if (settings_.saveFolder.empty()) return;
  auto file = settings_.saveFolder / ("desync-" + Stamp() + ".json");
  std::ofstream out(file);
  out << dump.dump(1) << "\n";
  // A file that could not be opened is caught here too, since writing to it leaves the stream in a
  // failed state.
  if (!out) {
    eng::LogWarning("online: cannot write the out-of-sync dump " + file.string());
    return;
  }
  desyncFiles_.push_back(file);
}
