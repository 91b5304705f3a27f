#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetLink.h"
#include "engine/runtime/FrameGate.h"
#include "online/Lockstep.h"
#include "online/OnlineMessage.h"

/// A match between two players on two machines: the connection, the set-up of each fight and
/// the fight itself in lockstep. One at a time; it outlives scenes (menus, fights, game overs)
/// and serves the connection before every frame as the engine's frame gate.
class OnlineSession : public eng::FrameGate {
 public:
  enum class Role { host, joiner };
  enum class Phase {
    waiting,    ///< the host listens, the joiner waits for its answer
    measuring,  ///< the round trip is being measured
    starting,   ///< the fight's set-up is known, its scene loads
    fighting,
    afterFight,  ///< the game over: a rematch may follow
    over,        ///< left or failed: see Failure
  };
  struct Settings {
    Role role = Role::host;
    std::string host;  ///< the joiner's host name or address
    std::uint16_t port = 0;
    online::Pick pick;  ///< this side's weapon and suit
    std::string contentVersion;
    std::uint8_t arena = 0;                     ///< the host's arena, an index of FightScenes
    std::array<float, 2> health{99.9f, 99.9f};  ///< the host's starting health of each side
    std::optional<std::uint64_t> seed;          ///< the host's first seed; a fresh one otherwise
    std::filesystem::path saveFolder;           ///< where out-of-sync files go; empty: nowhere
    /// A test hook: this side's player 1 is pushed after that fight frame, so the peers differ.
    std::optional<std::uint32_t> nudgeFrame;
  };
  /// How a finished fight ended, the same on both sides.
  struct FightEnd {
    std::uint32_t frame = 0;  ///< the frame that decided it
    int winner = 0;           ///< 1, 2, 3 for both fell
    std::uint64_t hash = 0;   ///< the state hash at that frame
  };

  static constexpr std::uint16_t DEFAULT_PORT = 7811;
  static constexpr auto JOIN_TIMEOUT = std::chrono::seconds(5);
  static constexpr auto SILENCE_LIMIT = std::chrono::seconds(3);
  static constexpr int HASH_EVERY = 60;  ///< frames between state hashes
  static constexpr int MIN_DELAY = 2, MAX_DELAY = 8;

  /// The fight scenes a match may name; the set-up sends an index into this list.
  static const std::vector<std::string>& FightScenes();
  /// The input delay for a round trip: half of it in frames, plus one, within 2 to 8.
  static int DelayFor(std::chrono::microseconds roundTrip);

  /// Hosts or joins; nothing with the reason in words (a taken port, an unknown host).
  static OnlineSession* Begin(Settings settings, std::string& error);
  /// The running session, or null.
  static OnlineSession* Current();
  /// Says goodbye and ends the running session, if any.
  static void End();

  ~OnlineSession() override;

  bool Admit() override;
  /// Serves the connection until then (between frames), so that what arrives is heard at once.
  void ServeUntil(std::chrono::steady_clock::time_point until);

  Role GetRole() const { return settings_.role; }
  /// The host's arena, an index of FightScenes.
  std::uint8_t Arena() const { return settings_.arena; }
  Phase GetPhase() const { return phase_; }
  /// Why the session is over, in words for the player ("Connection lost", "Out of sync", ...).
  const std::string& Failure() const { return failure_; }
  std::uint16_t Port() const { return link_->Port(); }
  /// The measured round trip, ms, and the input delay chosen, frames (0 before they are known).
  int RoundTripMs() const;
  int Delay() const { return start_ ? start_->delay : 0; }
  const std::optional<online::Start>& CurrentStart() const { return start_; }
  const std::optional<FightEnd>& LastFightEnd() const { return fightEnd_; }
  bool RematchAsked() const { return rematchAsked_; }
  bool PeerWantsRematch() const { return peerRematch_; }
  /// The other side left after the fight was decided: no rematch.
  bool PeerLeft() const { return peerLeft_; }
  /// From that fight frame on nothing runs (a run that stops there lets the other side catch up).
  void StopAt(std::uint32_t frame) { stopAt_ = frame; }
  /// Wall seconds since the fight's first frame, and the frames held in that time.
  double FightSeconds() const;
  std::int64_t FightFramesHeld() const { return held_ - heldAtFightStart_; }
  /// Frames held waiting for the other side, over the session.
  std::int64_t FramesHeld() const { return held_; }
  std::int64_t PacketsIgnored() const { return link_->Ignored(); }
  /// The fight frame that runs next.
  std::uint32_t FightFrame() const { return lockstep_ ? lockstep_->NextFrame() : 0; }
  /// The replay and the state dump written when the fight went out of sync.
  bool AwaitingPeerSnapshot() const { return pendingSnapshot_.has_value(); }
  const std::vector<std::filesystem::path>& DesyncFiles() const { return desyncFiles_; }

  /// After a game over: this side wants another fight; it starts when both do.
  void AskRematch();
  /// Leaves the match, telling the other side.
  void Leave();

 private:
  explicit OnlineSession(Settings settings, std::unique_ptr<eng::NetLink> link);
  void Serve(std::uint32_t waitMs);
  void Handle(const std::vector<std::uint8_t>& bytes);
  void Handle(const online::Hello& hello);
  void Handle(const online::Refusal& refusal);
  void Handle(const online::Pong& pong);
  void Handle(const online::Start& start);
  void Handle(const online::StateHash& hash);
  void Handle(const online::Snapshot& snapshot);
  void Send(const online::Message& message, bool reliable);
  void Fail(const std::string& why);
  void PeerGone(const std::string& why);
  void MeasureRoundTrip();
  void SendStart();
  bool Accepts(const online::Start& start, std::string& why) const;
  void LoadFight(const online::Start& start);
  void FollowScene();
  void ShowStatus();
  void StartProbing();
  bool AdmitFightFrame();
  void AfterFightFrame(std::uint32_t frame);
  void ApplyButtons(const std::array<std::uint8_t, 2>& buttons);
  std::uint8_t LocalButtons() const;
  void CompareHashes();
  void OutOfSync(std::uint32_t frame);
  void WriteDesyncDump(const online::Snapshot& theirs);

  Settings settings_;
  std::unique_ptr<eng::NetLink> link_;
  Phase phase_ = Phase::waiting;
  std::string failure_;
  std::chrono::steady_clock::time_point begun_, lastHeard_, lastSent_;
  std::optional<online::Pick> peerPick_;
  std::vector<std::int64_t> roundTrips_;  // µs, one per answered probe
  std::optional<online::Start> start_;
  std::uint64_t nextSeed_ = 0;
  std::unique_ptr<Lockstep> lockstep_;
  std::array<std::uint8_t, 2> applied_{};  // the buttons the scene's input holds now
  std::optional<std::uint32_t> ranFrame_;  // the fight frame admitted last, not yet looked at
  std::map<std::uint32_t, std::uint64_t> ownHashes_, peerHashes_;
  std::map<std::uint32_t, std::string> ownSnapshots_;
  std::optional<FightEnd> fightEnd_;
  std::optional<FightEnd> pendingEnd_;
  bool rematchAsked_ = false, peerRematch_ = false, peerLeft_ = false;
  std::int64_t held_ = 0, heldAtFightStart_ = 0;
  std::chrono::steady_clock::time_point fightStarted_;
  std::optional<std::uint32_t> stopAt_;
  std::vector<std::filesystem::path> desyncFiles_;
  std::optional<std::string> pendingSnapshot_;  // ours, at the frame that differed, until theirs comes
  std::uint32_t pendingSnapshotFrame_ = 0;
};
