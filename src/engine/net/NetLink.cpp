/*
 * Runs one ENet connection, either as a host that accepts a single peer or as a client that joins
 * one. Listen and Join create the ENet host and hand it to the new object; Poll then drives ENet
 * and turns what it reports into joined, received and left events. Send only queues, so bytes
 * leave with a later Poll or with Close. The handle's peer and connected flag carry the state: a
 * client has a peer from Join on, but counts as connected only once Poll has seen the connect
 * event.
 */
#include "engine/net/NetLink.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdlib>
#include <mutex>

namespace eng {

namespace {

constexpr std::size_t CHANNELS = 2;    // 0 reliable, 1 unreliable
constexpr std::size_t HOST_PEERS = 2;  // the accepted peer, and room to turn a second one away

// Starts ENet once per process, whichever thread asks first. The outcome is kept, so a failed
// start is not tried again.
bool EnetReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
    ready = enet_initialize() == 0;
    if (ready) std::atexit(enet_deinitialize);
  });
  return ready;
}

}  // namespace

struct NetLink::Handle {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;  // the accepted peer, or the host being joined
  bool connected = false;
  // Frees the host when Join returns early. Close sets host to null after destroying it, so it is
  // not destroyed twice.
  ~Handle() {
    if (host) enet_host_destroy(host);
  }
};

NetLink::NetLink(std::unique_ptr<Handle> handle, bool hosting) : handle_(std::move(handle)), hosting_(hosting) {}

NetLink::~NetLink() { Close(0); }

NetResult<std::unique_ptr<NetLink>> NetLink::Listen(std::uint16_t port) {
  if (!EnetReady()) return NetResult<std::unique_ptr<NetLink>>::Failure("the network library did not start");
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  auto handle = std::make_unique<Handle>();
  handle->host = enet_host_create(&address, HOST_PEERS, CHANNELS, 0, 0);
  if (!handle->host)
    return NetResult<std::unique_ptr<NetLink>>::Failure("cannot listen on port " + std::to_string(port) +
                                                        " (is another program using it?)");
  return std::unique_ptr<NetLink>(new NetLink(std::move(handle), true));
}

NetResult<std::unique_ptr<NetLink>> NetLink::Join(const std::string& host, std::uint16_t port) {
  if (!EnetReady()) return NetResult<std::unique_ptr<NetLink>>::Failure("the network library did not start");
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0)
    return NetResult<std::unique_ptr<NetLink>>::Failure("no machine called \"" + host + "\" was found");
  address.port = port;
  auto handle = std::make_unique<Handle>();
  handle->host = enet_host_create(nullptr, 1, CHANNELS, 0, 0);
  if (!handle->host) return NetResult<std::unique_ptr<NetLink>>::Failure("cannot open a network socket");
  // This only begins the handshake, which goes on in Poll; hence connected stays false here.
  handle->peer = enet_host_connect(handle->host, &address, CHANNELS, 0);
  if (!handle->peer) return NetResult<std::unique_ptr<NetLink>>::Failure("cannot start joining " + host);
  return std::unique_ptr<NetLink>(new NetLink(std::move(handle), false));
}

// A host takes the first peer that comes; later ones hear the refusal and are let go.
void NetLink::Admit(void* incoming, std::vector<Event>& events) {
  auto* peer = static_cast<ENetPeer*>(incoming);
  if (hosting_ && handle_->peer && handle_->peer != peer) {
    if (!refusal_.empty())
      enet_peer_send(peer, 0, enet_packet_create(refusal_.data(), refusal_.size(), ENET_PACKET_FLAG_RELIABLE));
    // The delayed form lets the queued refusal go out before the disconnect. The turned-away peer
    // never becomes handle_->peer, so its own disconnect gives no left event.
    enet_peer_disconnect_later(peer, 0);
    return;
  }
  handle_->peer = peer;
  handle_->connected = true;
  events.push_back({Event::Kind::joined, {}});
}

std::vector<NetLink::Event> NetLink::Poll(std::uint32_t waitMs) {
  std::vector<Event> events;
  if (!handle_->host) return events;
  ENetEvent event;
  // Only the first call may wait; the later ones pass 0 and drain what is already there. An error
  // is negative and ends the loop just as "nothing more" does.
  for (int served = enet_host_service(handle_->host, &event, waitMs); served > 0;
       served = enet_host_service(handle_->host, &event, 0)) {
    // After LetGo the peer is null, so packets still arriving from the old peer count as ignored.
    const bool accepted = event.peer == handle_->peer && handle_->connected;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: Admit(event.peer, events); break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (accepted)
          events.push_back(
              {Event::Kind::received, {event.packet->data, event.packet->data + event.packet->dataLength}});
        else ++ignored_;
        // ENet leaves a received packet to the receiver to free; the event above holds its own
        // copy of the bytes.
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        // The connected flag is not asked for here: a join that gets no answer also ends in a
        // disconnect, so a client can see left without joined.
        if (event.peer == handle_->peer) {
          handle_->connected = false;
          handle_->peer = nullptr;
          events.push_back({Event::Kind::left, {}});
        }
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  return events;
}

bool NetLink::Send(std::span<const std::uint8_t> bytes, bool reliable) {
  if (!Connected()) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                          reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
  if (!packet) return false;
  // A successful send passes the packet to ENet, while a refused one is still ours to destroy.
  // Separate channels keep unreliable packets from waiting behind reliable ones.
  if (enet_peer_send(handle_->peer, reliable ? 0 : 1, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

void NetLink::LetGo() {
  if (!handle_->peer) return;
  enet_peer_disconnect_later(handle_->peer, 0);
  // Forgetting the peer at once lets a host admit the next one straight away, and the old peer's
  // disconnect no longer matches, so Poll reports no left event for it.
  handle_->peer = nullptr;
  handle_->connected = false;
}

void NetLink::Close(std::uint32_t waitMs) {
  // Makes a second Close do nothing, which the destructor relies on after an explicit one.
  if (!handle_ || !handle_->host) return;
  if (handle_->peer && handle_->connected) {
    enet_peer_disconnect_later(handle_->peer, 0);
    enet_host_flush(handle_->host);
    ENetEvent event;
    // Serving on gives the peer time to acknowledge the queue and the goodbye; packets arriving
    // meanwhile are freed unread. With waitMs 0, as from the destructor, the flush above is the
    // last thing sent.
    while (waitMs > 0 && enet_host_service(handle_->host, &event, waitMs) > 0) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == handle_->peer) break;
    }
  }
  handle_->connected = false;
  handle_->peer = nullptr;
  enet_host_destroy(handle_->host);
  handle_->host = nullptr;
}

bool NetLink::Connected() const { return handle_->host && handle_->peer && handle_->connected; }

std::uint16_t NetLink::Port() const { return handle_->host ? handle_->host->address.port : 0; }

std::vector<std::string> NetLink::LocalAddresses() {
  std::vector<std::string> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addresses;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // Interfaces without an address have a null ifa_addr, so that is tested before the family is
    // read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN];
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) addresses.emplace_back(text);
  }
  freeifaddrs(list);
  return addresses;
}

std::uint32_t NetLink::RoundTripMs() const { return Connected() ? handle_->peer->roundTripTime : 0; }

}  // namespace eng
