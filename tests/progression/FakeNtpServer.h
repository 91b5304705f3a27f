#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/UtcClock.h"
#include "engine/net/UdpSocket.h"

namespace test {

/// An NTP server on 127.0.0.1 at a port the system picks. It answers every request with the
/// configured transmit timestamp, stays silent, or sends something odd, as the test asks.
class FakeNtpServer {
 public:
  /// strangerFlood: no answer, but a stream of datagrams from another port for up to 10 s.
  enum class Reply { timestamp, silence, shortPacket, strangerFirst, strangerFlood };

  FakeNtpServer() {
    auto socket = eng::UdpSocket::Bind(eng::Ipv4Address::Loopback(), 0);
    if (!socket) return;
    socket_.emplace(std::move(socket.Value()));
    port_ = socket_->LocalPort().Value();
    thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }

  std::uint16_t Port() const { return port_; }
  int Requests() const { return requests_.load(); }
  /// True while a stranger's flood is still being sent.
  bool Flooding() const { return flooding_.load(); }

  void Answer(std::uint32_t seconds, std::uint32_t fraction, Reply reply = Reply::timestamp) {
    seconds_ = seconds;
    fraction_ = fraction;
    reply_ = reply;
  }
  /// Holds every reply back for this long, as a slow server would.
  void SetDelay(std::chrono::milliseconds delay) { delayMs_ = static_cast<int>(delay.count()); }
  /// Keeps the timestamp but answers in another way.
  void SetReply(Reply reply) { reply_ = reply; }
  /// Answers with the NTP timestamp of a tick count (whole milliseconds).
  void AnswerTicks(std::int64_t ticks) {
    const std::int64_t milliseconds = (ticks - eng::UtcClock::NTP_EPOCH_TICKS) / eng::UtcClock::TICKS_PER_MILLISECOND;
    // The smallest fraction that still reads as this many milliseconds.
    const auto fraction = static_cast<std::uint32_t>(((milliseconds % 1000) << 32) / 1000 + 1);
    Answer(static_cast<std::uint32_t>(milliseconds / 1000), fraction);
  }

 private:
  static void PutWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
  }

  void Serve(const std::stop_token& stop) {
    using namespace std::chrono_literals;
    while (!stop.stop_requested()) {
      auto request = socket_->ReceiveFrom(20ms);
      if (!request) continue;
      ++requests_;
      const eng::Datagram& from = request.Value();
      std::vector<std::uint8_t> reply(48, 0);
      reply[0] = 0x1C;  // version 3, mode 4: server
      PutWord(reply, 40, seconds_.load());
      PutWord(reply, 44, fraction_.load());
      switch (reply_.load()) {
        case Reply::silence: continue;
        case Reply::shortPacket: reply.resize(12); break;
        case Reply::strangerFirst: SendFromStranger(from); break;
        case Reply::strangerFlood: Flood(from); continue;
        case Reply::timestamp: break;
      }
      if (delayMs_.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_.load()));
      socket_->SendTo(from.sender, from.senderPort, reply);
    }
  }

  /// A well-formed reply of 1 January 1900 from another port, which the client must ignore.
  static void SendFromStranger(const eng::Datagram& to) {
    auto stranger = eng::UdpSocket::Open();
    if (stranger) stranger.Value().SendTo(to.sender, to.senderPort, std::vector<std::uint8_t>(48, 0));
  }

  void Flood(const eng::Datagram& to) {
    flooding_ = true;
    flood_ = std::jthread([this, to](std::stop_token stop) {
      auto stranger = eng::UdpSocket::Open();
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (stranger && !stop.stop_requested() && std::chrono::steady_clock::now() < end)
        stranger.Value().SendTo(to.sender, to.senderPort, std::vector<std::uint8_t>(48, 0));
      flooding_ = false;
    });
  }

  std::optional<eng::UdpSocket> socket_;
  std::uint16_t port_ = 0;
  std::atomic<std::uint32_t> seconds_{0};
  std::atomic<std::uint32_t> fraction_{0};
  std::atomic<Reply> reply_{Reply::timestamp};
  std::atomic<int> requests_{0};
  std::atomic<int> delayMs_{0};
  std::atomic<bool> flooding_{false};
  std::jthread flood_;
  std::jthread thread_;  // last: stops before the socket goes
};

}  // namespace test
