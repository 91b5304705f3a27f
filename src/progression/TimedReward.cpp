#include "progression/TimedReward.h"

#include <chrono>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/net/HostNameResolver.h"
#include "engine/net/UdpSocket.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "progression/RewardManager.h"
#include "progression/SaveGame.h"
#include "progression/TickCountField.h"
#include "progression/TimeServerSettings.h"

TB_REGISTER_COMPONENT(TimedReward);

namespace {

using Clock = std::chrono::steady_clock;
using Ticks = eng::NetResult<std::int64_t>;

constexpr std::uint8_t CLIENT_REQUEST = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
constexpr std::size_t SECONDS_OFFSET = 40;     // transmit timestamp: seconds since 1900 ...
constexpr std::size_t FRACTION_OFFSET = 44;    // ... and the binary fraction of a second
constexpr std::chrono::milliseconds RECEIVE_TIMEOUT{TimedReward::RECEIVE_TIMEOUT_MS};

std::string Describe(const TimeServer& server) { return server.host + ":" + std::to_string(server.port); }

/// The four bytes at the offset read least significant first; SwapEndianness makes them big-endian.
std::uint64_t LittleEndianWord(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) word |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return word;
}

/// The first datagram from the server within the time-out. Datagrams from anyone else are
/// dropped, as a socket connected to the server would do.
eng::NetResult<eng::Datagram> ReceiveReply(eng::UdpSocket& socket, eng::Ipv4Address address, const TimeServer& server) {
  const auto deadline = Clock::now() + RECEIVE_TIMEOUT;
  while (true) {
    // The deadline bounds the whole exchange: a flood from others must not keep it reading.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    auto received = left > std::chrono::milliseconds{0}
                        ? socket.ReceiveFrom(left, TimedReward::PACKET_BYTES)
                        : eng::NetResult<eng::Datagram>::Failure("", eng::NetErrorKind::timedOut);
    if (received.TimedOut()) {
      return eng::NetResult<eng::Datagram>::Failure("No reply from the time server " + Describe(server) + " within " +
                                                        std::to_string(TimedReward::RECEIVE_TIMEOUT_MS) + " ms",
                                                    eng::NetErrorKind::timedOut);
    }
    if (!received) return received;
    if (received.Value().sender == address && received.Value().senderPort == server.port) return received;
  }
}

}  // namespace

std::uint32_t TimedReward::SwapEndianness(std::uint64_t x) {
  return static_cast<std::uint32_t>(((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) |
                                    ((x & 0xff000000u) >> 24));
}

eng::NetResult<std::int64_t> TimedReward::GetNetworkTime() { return GetNetworkTime(TimeServerSettings::Current()); }

eng::NetResult<std::int64_t> TimedReward::GetNetworkTime(const TimeServer& server) {
  const auto address = eng::HostNameResolver::ResolveIPv4(server.host);
  if (!address) {
    return Ticks::Failure("Cannot find the time server " + server.host + ": " + address.Error().message,
                          address.Error().kind);
  }
  // The socket closes when it goes out of scope, on the error paths too.
  auto socket = eng::UdpSocket::Open();
  if (!socket) return socket.Error();
  std::vector<std::uint8_t> request(PACKET_BYTES, 0);
  request[0] = CLIENT_REQUEST;
  const auto sent = socket.Value().SendTo(address.Value(), server.port, request);
  if (!sent) return Ticks::Failure("Cannot ask the time server " + Describe(server) + ": " + sent.Error().message);
  const auto reply = ReceiveReply(socket.Value(), address.Value(), server);
  socket.Value().Close();
  if (!reply) return reply.Error();
  return ReadReply(reply.Value().bytes, server);
}

eng::NetResult<std::int64_t> TimedReward::ReadReply(const std::vector<std::uint8_t>& bytes, const TimeServer& server) {
  if (bytes.size() < PACKET_BYTES) {
    return Ticks::Failure("The time server " + Describe(server) + " sent " + std::to_string(bytes.size()) +
                          " bytes instead of an NTP reply of " + std::to_string(PACKET_BYTES));
  }
  const std::uint32_t seconds = SwapEndianness(LittleEndianWord(bytes, SECONDS_OFFSET));
  const std::uint32_t fraction = SwapEndianness(LittleEndianWord(bytes, FRACTION_OFFSET));
  // A server that does not know the time sends zero; read as 1900, it would set a gift's time
  // back by a century.
  if (seconds == 0 && fraction == 0) return Ticks::Failure("The time server " + Describe(server) + " sent no time");
  return eng::UtcClock::FromNtpTimestamp(seconds, fraction, eng::UtcClock::NowTicks());
}

// ---- the free gift ---------------------------------------------------------------------------

namespace {

constexpr std::int64_t REWARD_TICKS = TimedReward::rewardHours * eng::UtcClock::TICKS_PER_HOUR;

std::int64_t LastRewardTime() { return eng::Service<SaveGame>::Get().lastRewardTime; }

/// Two digits: "0" before the number, cut to its last two characters.
std::string TwoDigits(std::int64_t n) {
  const std::string padded = "0" + std::to_string(n);
  return padded.substr(padded.size() - 2);
}

}  // namespace

void TimedReward::Reflect(eng::Fields& f) {
  f("errStr", errStr);
  f("waitingStr", waitingStr);
  f("offlineStr", offlineStr);
  f("openStr", openStr);
  f("processStr", processStr);
  f("goldReward", goldReward);
  f("silverReward", silverReward);
  f("manager", manager);
  f("text", text);
  f("badge", badge);
  f("backing", backing);
  f("errorTime", errorTime);
  f("notReadyStr", notReadyStr);
  f("noNetworkStr", noNetworkStr);
  f("tooSlowStr", tooSlowStr);
  f.State("startTime", startTime);
  f.State("startFailed", startFailed);
  f.State("processing", processing);
  f.State("processingFinished", processingFinished);
  f.State("success", success);
  f.Action("Open", &TimedReward::Open);
}

bool TimedReward::IsReady() { return LastRewardTime() + REWARD_TICKS - eng::UtcClock::NowTicks() <= 0; }

std::string TimedReward::HoursMinutesSeconds(std::int64_t ticks) {
  using eng::UtcClock;
  return std::to_string(ticks / UtcClock::TICKS_PER_HOUR) + ":" + TwoDigits(ticks / UtcClock::TICKS_PER_MINUTE % 60) +
         ":" + TwoDigits(ticks / UtcClock::TICKS_PER_SECOND % 60);
}

std::string TimedReward::DisplayText(std::int64_t remaining) const {
  if (remaining < 0) return openStr;
  if (remaining >= REWARD_TICKS) return errStr;
  return HoursMinutesSeconds(remaining);
}

void TimedReward::Start() {
  startRealTime = eng::Time::RealtimeSinceStartup();
  startRequest.Start(TimeServerSettings::Current());
}

std::int64_t TimedReward::Now() const {
  const double seconds = eng::Time::RealtimeSinceStartup() - startRealTime;
  return startTime + static_cast<std::int64_t>(seconds * eng::UtcClock::TICKS_PER_SECOND);
}

void TimedReward::Update() {
  CollectStartTime();
  if (processing) {
    CollectOpening();
    return;
  }
  if (processingFinished) Grant();
  ShowLabel(Label());
}

void TimedReward::ShowLabel(const std::string& label) {
  if (text) text->text = label;
  if (backing) backing->SetActive(!label.empty());
}

// Without a start time there is nothing to count from (on a fresh install the gift time is 0
// too, and the difference would read as a countdown).
std::string TimedReward::Label() const {
  if (startTime == 0) return startFailed ? offlineStr : waitingStr;
  return DisplayText(LastRewardTime() + REWARD_TICKS - Now());
}

void TimedReward::CollectStartTime() {
  auto answer = startRequest.Take();
  if (!answer) return;
  if (answer->Ok()) {
    startTime = answer->Value();
    return;
  }
  startFailed = true;
  eng::LogWarning("No network time for the free gift: " + answer->Error().message);
}

void TimedReward::Open() {
  if (processing || processingFinished) return;  // one opening at a time
  processing = true;
  success = false;
  ShowLabel(processStr);
  openRequest.Start(TimeServerSettings::Current());
  Invoke([this] { GiveUpOpening(); }, errorTime, eng::TimeBase::real);
}

void TimedReward::CollectOpening() {
  auto answer = openRequest.Take();
  if (!answer) return;
  CancelInvoke();
  if (answer->Ok()) {
    openedAt = answer->Value();
    success = openedAt - LastRewardTime() >= REWARD_TICKS;
    failureReason = success ? "" : notReadyStr;
  } else {
    eng::LogWarning("The free gift could not be checked: " + answer->Error().message);
    failureReason = noNetworkStr;
  }
  processing = false;
  processingFinished = true;
}

void TimedReward::GiveUpOpening() {
  if (!processing) return;
  // The worker may still answer; its answer goes nowhere and writes nothing.
  openRequest.Abandon();
  success = false;
  failureReason = tooSlowStr;
  processing = false;
  processingFinished = true;
}

void TimedReward::Grant() {
  processingFinished = false;
  // The gift's time is written here on the main thread, in the frame that grants it.
  if (success) {
    eng::Service<SaveGame>::Get().lastRewardTime = openedAt;
    if (badge) eng::Destroy(badge.Get());
  }
  if (manager) manager->AddMoney(goldReward, silverReward, success, failureReason);
  success = false;
}
