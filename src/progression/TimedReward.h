#pragma once
#include <cstdint>

#include "engine/net/NetResult.h"
#include "progression/TimeServer.h"

/// The network-time exchange: one SNTP client request over UDP.
class TimedReward {
 public:
  static constexpr int RECEIVE_TIMEOUT_MS = 3000;
  static constexpr std::size_t PACKET_BYTES = 48;

  /// UTC network time as a tick count, from the configured server; main thread (it reads the
  /// setting). Blocks for up to the name lookup plus the receive time-out. Failures are errors.
  static eng::NetResult<std::int64_t> GetNetworkTime();
  /// The same from the given server; touches nothing shared, so workers may call it.
  static eng::NetResult<std::int64_t> GetNetworkTime(const TimeServer& server);
  /// The low four bytes in reverse order: 11 22 33 44 becomes 44 33 22 11.
  static std::uint32_t SwapEndianness(std::uint64_t x);
};
