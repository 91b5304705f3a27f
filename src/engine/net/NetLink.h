#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/net/NetResult.h"

namespace eng {

/// One online connection over ENet: a host that accepts one peer, or a client that joins one
/// host. Everything runs on the calling thread; Poll serves the connection without waiting.
class NetLink {
 public:
  /// What Poll saw.
  struct Event {
    enum class Kind { joined, received, left };
    Kind kind = Kind::received;
    std::vector<std::uint8_t> bytes;  // for received
  };

  /// A host on every address at the port (0: the system picks one, see Port). Fails with a
  /// message when the port is taken.
  static NetResult<std::unique_ptr<NetLink>> Listen(std::uint16_t port);
  /// Starts joining the host; the joined event comes from Poll once the host answers.
  static NetResult<std::unique_ptr<NetLink>> Join(const std::string& host, std::uint16_t port);

  NetLink(const NetLink&) = delete;
  NetLink& operator=(const NetLink&) = delete;
  ~NetLink();

  /// Sends what is queued and hands over what arrived, waiting up to waitMs for the first event.
  std::vector<Event> Poll(std::uint32_t waitMs = 0);
  /// Queues bytes for the peer: reliable ones arrive once and in order, the others may not.
  /// False when no peer is connected.
  bool Send(std::span<const std::uint8_t> bytes, bool reliable);
  /// A host lets its peer go (after telling it why) and waits for another.
  void LetGo();
  /// Sends the queue now, tells the peer goodbye and waits up to waitMs for it to hear.
  void Close(std::uint32_t waitMs = 200);

  bool Connected() const;
  /// The port a host listens on.
  std::uint16_t Port() const;
  /// This machine's IPv4 addresses on the networks it is up on (not the loopback), to tell
  /// the other player.
  static std::vector<std::string> LocalAddresses();
  /// ENet's smoothed round trip to the peer, ms.
  std::uint32_t RoundTripMs() const;
  /// What a host tells a second peer that comes while one is accepted, before letting it go.
  void SetRefusal(std::vector<std::uint8_t> bytes) { refusal_ = std::move(bytes); }
  /// Packets that came from anyone but the accepted peer: dropped unread.
  std::int64_t Ignored() const { return ignored_; }

 private:
  struct Handle;
  explicit NetLink(std::unique_ptr<Handle> handle, bool hosting);
  void Admit(void* peer, std::vector<Event>& events);

  std::unique_ptr<Handle> handle_;
  bool hosting_ = false;
  std::vector<std::uint8_t> refusal_;
  std::int64_t ignored_ = 0;
};

}  // namespace eng
