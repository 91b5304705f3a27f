/*
 * Passes UDP datagrams between a client and a server on the loopback interface, dropping some and
 * holding the rest back for a random time. Start opens both sockets before the object exists, and
 * the constructor then puts Run on its own thread, which does all receiving, queueing and sending.
 * What changes while that thread runs and is visible to callers, the stop flag and the two
 * counters, is atomic.
 */
#include "engine/net/LossyRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <queue>
#include <random>
#include <vector>

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t MAX_DATAGRAM = 65536;
// Also bounds how long a quiet relay takes to notice stop_, and so how long the destructor waits
// in join.
constexpr int IDLE_POLL_MS = 5;

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

/// A UDP socket bound to a free loopback port; -1 on failure.
int BoundSocket(std::uint16_t& port) {
  int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(s);
    return -1;
  }
  port = ntohs(address.sin_port);
  return s;
}

struct Pending {
  Clock::time_point due;
  int socket;
  sockaddr_in to;
  std::vector<std::uint8_t> bytes;
  // Ordered by due time, so that with std::greater the queue's top is the datagram due first.
  bool operator>(const Pending& other) const { return due > other.due; }
};

}  // namespace

NetResult<std::unique_ptr<LossyRelay>> LossyRelay::Start(std::uint16_t serverPort, Settings settings) {
  std::uint16_t port = 0, unused = 0;
  int clientSide = BoundSocket(port);
  int serverSide = clientSide >= 0 ? BoundSocket(unused) : -1;
  if (serverSide < 0) {
    if (clientSide >= 0) ::close(clientSide);
    return NetResult<std::unique_ptr<LossyRelay>>::Failure(std::string("cannot open the relay's sockets: ") +
                                                           std::strerror(errno));
  }
  return std::unique_ptr<LossyRelay>(new LossyRelay(clientSide, serverSide, port, serverPort, settings));
}

LossyRelay::LossyRelay(int clientSide, int serverSide, std::uint16_t port, std::uint16_t serverPort, Settings settings)
    : clientSide_(clientSide), serverSide_(serverSide), port_(port), serverPort_(serverPort), settings_(settings) {
  // Started in the body, when the members Run reads are already initialised.
  thread_ = std::thread([this] { Run(); });
}

LossyRelay::~LossyRelay() {
  stop_ = true;
  // The sockets may be closed only after the join, because Run polls and sends on them until it
  // returns.
  thread_.join();
  ::close(clientSide_);
  ::close(serverSide_);
}

// What comes from the client goes to the server and back; each datagram is lost or given its
// own delay, and leaves when its time comes.
void LossyRelay::Run() {
  std::mt19937 random(settings_.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::priority_queue<Pending, std::vector<Pending>, std::greater<>> pending;
  std::optional<sockaddr_in> client;
  const sockaddr_in server = Loopback(serverPort_);
  std::vector<std::uint8_t> buffer(MAX_DATAGRAM);
  while (!stop_) {
    int wait = IDLE_POLL_MS;
    if (!pending.empty()) {
      auto until = std::chrono::duration_cast<std::chrono::milliseconds>(pending.top().due - Clock::now()).count();
      // A negative time would make poll wait without end, so an overdue datagram gives 0. One due
      // in 3.7 ms gives 3.
      wait = static_cast<int>(std::clamp<long long>(until, 0, IDLE_POLL_MS));
    }
    pollfd fds[2] = {{clientSide_, POLLIN, 0}, {serverSide_, POLLIN, 0}};
    ::poll(fds, 2, wait);
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & POLLIN)) continue;
      sockaddr_in from{};
      socklen_t size = sizeof from;
      ssize_t got = ::recvfrom(fds[i].fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
      if (got < 0) continue;
      // The latest sender is the client, and server datagrams received from now on go to it.
      if (i == 0) client = from;
      // Before a client has sent anything there is nowhere to deliver to; the datagram is
      // discarded without counting as lost.
      if (i == 1 && !client) continue;
      if (unit(random) < settings_.lossRate) {
        ++lost_;
        continue;
      }
      // With delay 10000, jitter 4000 and a draw of 0.25 the spread is -2000, so the datagram
      // waits 8000 microseconds. A jitter larger than the delay is cut off at no wait.
      const double spread = (unit(random) * 2 - 1) * static_cast<double>(settings_.jitter.count());
      const auto delay =
          std::chrono::microseconds(std::max<long long>(0, settings_.delay.count() + static_cast<long long>(spread)));
      pending.push({Clock::now() + delay, i == 0 ? serverSide_ : clientSide_, i == 0 ? server : *client,
                    std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + got)});
    }
    for (auto now = Clock::now(); !pending.empty() && pending.top().due <= now; pending.pop()) {
      const Pending& p = pending.top();
      ::sendto(p.socket, p.bytes.data(), p.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&p.to), sizeof p.to);
      ++forwarded_;
    }
  }
}

}  // namespace eng
