/*
 * Wraps one IPv4 UDP descriptor and reports socket failures through NetResult. Open makes the
 * socket and Bind builds on it; SendTo and ReceiveFrom then work on the same descriptor, with
 * addresses converted to and from sockaddr_in on the way. ReceiveFrom waits through WaitReadable
 * before it reads. The value -1 in descriptor_ means closed, and moving, closing and IsOpen all
 * rely on it.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace eng {

namespace {

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

sockaddr_in ToSocketAddress(Ipv4Address address, std::uint16_t port) {
  sockaddr_in socketAddress{};
  socketAddress.sin_family = AF_INET;
  socketAddress.sin_port = htons(port);
  socketAddress.sin_addr.s_addr = address.ToNetworkOrder();
  return socketAddress;
}

std::string Describe(Ipv4Address address, std::uint16_t port) {
  return address.ToString() + ":" + std::to_string(port);
}

/// Waits until the descriptor is readable or the deadline passes; restarts after signals.
NetResult<bool> WaitReadable(int descriptor, std::chrono::steady_clock::time_point deadline,
                             std::chrono::milliseconds timeout) {
  while (true) {
    // Rounded up: with 0.4 ms left, rounding down would give poll 0 and report the time-out early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd request{descriptor, POLLIN, 0};
    // A negative time-out would make poll wait without end, so a passed deadline becomes 0, which
    // still checks once for a waiting datagram.
    const int ready = poll(&request, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    if (ready > 0) return true;
    if (ready == 0) {
      return NetResult<bool>::Failure("No datagram within " + std::to_string(timeout.count()) + " ms",
                                      NetErrorKind::timedOut);
    }
    if (errno != EINTR) return NetResult<bool>::Failure(SystemError("Waiting for a datagram failed"));
  }
}

}  // namespace

NetResult<UdpSocket> UdpSocket::Open() {
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  if (descriptor < 0) return NetResult<UdpSocket>::Failure(SystemError("Cannot open a UDP socket"));
  return UdpSocket(descriptor);
}

NetResult<UdpSocket> UdpSocket::Bind(Ipv4Address address, std::uint16_t port) {
  auto opened = Open();
  if (!opened) return opened;
  const sockaddr_in local = ToSocketAddress(address, port);
  // On failure the local socket goes out of scope and its destructor closes the descriptor.
  if (bind(opened.Value().descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    return NetResult<UdpSocket>::Failure(SystemError("Cannot bind a UDP socket to " + Describe(address, port)));
  }
  return opened;
}

// The source is left at -1, so just one of the two objects closes the descriptor.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  // Without this check a self-move would close the very descriptor it is meant to keep.
  if (this != &other) {
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
  // The field becomes -1 before close runs, so a second Close or the destructor does nothing.
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

NetResult<std::size_t> UdpSocket::SendTo(Ipv4Address address, std::uint16_t port, std::span<const std::uint8_t> bytes) {
  if (!IsOpen()) return NetResult<std::size_t>::Failure("Cannot send on a closed UDP socket");
  const sockaddr_in remote = ToSocketAddress(address, port);
  ssize_t sent;
  do {
    // Retried only when a signal interrupted the call; other errors go to the caller.
    sent = sendto(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&remote),
                  sizeof remote);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0) return NetResult<std::size_t>::Failure(SystemError("Cannot send to " + Describe(address, port)));
  return static_cast<std::size_t>(sent);
}

NetResult<Datagram> UdpSocket::ReceiveFrom(std::chrono::milliseconds timeout, std::size_t maxBytes) {
  if (!IsOpen()) return NetResult<Datagram>::Failure("Cannot receive on a closed UDP socket");
  // Fixed once, so that signals and dropped datagrams do not restart the full wait.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Datagram datagram;
  datagram.bytes.resize(maxBytes);
  while (true) {
    const auto readable = WaitReadable(descriptor_, deadline, timeout);
    if (!readable) return readable.Error();
    sockaddr_in remote{};
    socklen_t remoteLength = sizeof remote;
    // MSG_DONTWAIT matters because poll's announcement can go stale: a blocking read could then
    // hang past the deadline.
    const ssize_t received = recvfrom(descriptor_, datagram.bytes.data(), datagram.bytes.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&remote), &remoteLength);
    if (received >= 0) {
      // Shrinks the buffer to what arrived; zero is a valid, empty datagram, not an end of stream.
      datagram.bytes.resize(static_cast<std::size_t>(received));
      datagram.sender = Ipv4Address::FromNetworkOrder(remote.sin_addr.s_addr);
      datagram.senderPort = ntohs(remote.sin_port);
      return datagram;
    }
    // A datagram that was announced but then dropped (bad checksum) just means waiting on.
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      return NetResult<Datagram>::Failure(SystemError("Receiving a datagram failed"));
    }
  }
}

NetResult<std::uint16_t> UdpSocket::LocalPort() const {
  sockaddr_in local{};
  socklen_t localLength = sizeof local;
  if (!IsOpen()) return NetResult<std::uint16_t>::Failure("A closed UDP socket has no local port");
  if (getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) {
    return NetResult<std::uint16_t>::Failure(SystemError("Cannot read the socket's local port"));
  }
  // After Bind with port 0 this is the port the system picked; the kernel gives it in network byte
  // order.
  return static_cast<std::uint16_t>(ntohs(local.sin_port));
}

}  // namespace eng
