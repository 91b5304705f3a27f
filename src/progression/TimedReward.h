#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/NetResult.h"
#include "progression/NetworkTimeRequest.h"
#include "progression/TimeServer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class RewardManager;

/// The free gift button with its countdown label, and the network-time exchange (one SNTP
/// client request over UDP) that decides when a gift may be opened.
class TimedReward : public eng::Component {
  TB_COMPONENT(TimedReward)

 public:
  static constexpr int RECEIVE_TIMEOUT_MS = 3000;
  static constexpr std::size_t PACKET_BYTES = 48;

  /// UTC network time as a tick count, from the configured server; main thread (it reads the
  /// setting). Blocks for up to the name lookup plus the receive time-out. Failures are errors.
  static eng::NetResult<std::int64_t> GetNetworkTime();
  /// The same from the given server; touches nothing shared, so workers may call it.
  static eng::NetResult<std::int64_t> GetNetworkTime(const TimeServer& server);
  /// The time in a server's reply, or an error naming the server for a reply that is too short.
  static eng::NetResult<std::int64_t> ReadReply(const std::vector<std::uint8_t>& bytes, const TimeServer& server);
  /// The low four bytes in reverse order: 11 22 33 44 becomes 44 33 22 11.
  static std::uint32_t SwapEndianness(std::uint64_t x);

  /// Hours between two gifts.
  static constexpr int rewardHours = 6;

  std::string errStr = "-";            ///< shown while the remaining time is implausible
  std::string waitingStr;              ///< shown while the network time is being asked for
  std::string offlineStr = "Offline";  ///< shown when the network time could not be had
  std::string openStr = "Open";        ///< shown when the gift is ready
  std::string processStr = "...";      ///< shown while an opening is under way
  int goldReward = 50;
  int silverReward = 50;
  eng::Ref<RewardManager> manager;
  eng::Ref<eng::Text> text;           ///< the countdown label
  eng::Ref<eng::GameObject> badge;    ///< the ready badge, removed once a gift is opened
  eng::Ref<eng::GameObject> backing;  ///< drawn behind the label while it has text
  float errorTime = 2;                ///< s of real time an opening may take before it fails
  /// What the failure popup says for each way an opening can fail.
  std::string notReadyStr = "Your free gift is not ready yet.";
  std::string noNetworkStr = "No network: the free gift needs the time from the internet. Connect and try again.";
  std::string tooSlowStr = "The time server did not answer in time. Try again in a moment.";

  /// True when the device clock says the last gift is rewardHours old.
  static bool IsReady();
  /// The label for a remaining time in ticks: openStr below 0, errStr from rewardHours on,
  /// else hours:minutes:seconds.
  std::string DisplayText(std::int64_t remaining) const;
  /// A time span as hours (not padded), minutes and seconds: 5:03:09.
  static std::string HoursMinutesSeconds(std::int64_t ticks);

  /// Starts an opening: the check of network time runs on a worker for up to errorTime.
  void Open();

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

 private:
  /// Network time now, from the start time and the real time since it was known.
  std::int64_t Now() const;
  void CollectStartTime();
  void CollectOpening();
  void GiveUpOpening();
  /// The countdown label's text now.
  std::string Label() const;
  void ShowLabel(const std::string& label);
  void Grant();

  std::int64_t startTime = 0;  // network time when the scene started; 0 until known
  bool startFailed = false;    // the start time could not be had
  double startRealTime = 0;    // real time since start-up when the scene started, s
  bool processing = false;     // an opening is under way
  bool processingFinished = false;
  bool success = false;
  std::int64_t openedAt = 0;  // network time the last successful check read
  std::string failureReason;
  NetworkTimeRequest startRequest;
  NetworkTimeRequest openRequest;
};
