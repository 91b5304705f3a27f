#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/net/Ipv4Address.h"
#include "engine/net/NetResult.h"

namespace eng {

struct Datagram {
  std::vector<std::uint8_t> bytes;
  Ipv4Address sender;
  std::uint16_t senderPort = 0;
};

/// An IPv4 UDP socket. It owns its descriptor and closes it on every path, errors included.
class UdpSocket {
 public:
  static constexpr std::size_t MAX_DATAGRAM_BYTES = 65507;

  /// A socket for a client: the system picks the local port on the first send.
  static NetResult<UdpSocket> Open();
  /// A socket listening on the address and port; port 0 lets the system pick one (see LocalPort).
  static NetResult<UdpSocket> Bind(Ipv4Address address, std::uint16_t port);

  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  /// Sends the bytes as one datagram; returns the number of bytes sent.
  NetResult<std::size_t> SendTo(Ipv4Address address, std::uint16_t port, std::span<const std::uint8_t> bytes);
  /// Waits up to the time-out for one datagram; fails with NetErrorKind::timedOut when none comes.
  /// A datagram longer than maxBytes is cut to maxBytes.
  NetResult<Datagram> ReceiveFrom(std::chrono::milliseconds timeout, std::size_t maxBytes = MAX_DATAGRAM_BYTES);

  NetResult<std::uint16_t> LocalPort() const;
  bool IsOpen() const { return descriptor_ >= 0; }
  void Close();

 private:
  explicit UdpSocket(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace eng
