#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace eng {

/// An IPv4 address as its four octets, most significant first (127.0.0.1 is {127, 0, 0, 1}).
struct Ipv4Address {
  std::array<std::uint8_t, 4> octets{};

  static constexpr Ipv4Address Loopback() { return Ipv4Address{{127, 0, 0, 1}}; }

  /// The address in network byte order, as sockets want it.
  std::uint32_t ToNetworkOrder() const;
  static Ipv4Address FromNetworkOrder(std::uint32_t address);

  /// Dotted decimal, e.g. "127.0.0.1".
  std::string ToString() const;

  bool operator==(const Ipv4Address&) const = default;
};

}  // namespace eng
