#include "progression/TimedReward.h"

#include <chrono>
#include <vector>

#include "engine/net/HostNameResolver.h"
#include "engine/net/UdpSocket.h"
#include "engine/platform/UtcClock.h"
#include "progression/TimeServerSettings.h"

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
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    auto received = socket.ReceiveFrom(std::max(left, std::chrono::milliseconds{0}), TimedReward::PACKET_BYTES);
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
  const std::vector<std::uint8_t>& bytes = reply.Value().bytes;
  if (bytes.size() < PACKET_BYTES) {
    return Ticks::Failure("The time server " + Describe(server) + " sent " + std::to_string(bytes.size()) +
                          " bytes instead of an NTP reply of " + std::to_string(PACKET_BYTES));
  }
  const std::uint32_t seconds = SwapEndianness(LittleEndianWord(bytes, SECONDS_OFFSET));
  const std::uint32_t fraction = SwapEndianness(LittleEndianWord(bytes, FRACTION_OFFSET));
  return eng::UtcClock::FromNtpTimestamp(seconds, fraction);
}
