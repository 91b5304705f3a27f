/*
 * Judges whether the machine has a network from its interface list, without sending any traffic.
 * Query is the entry point: a pinned value wins, otherwise ListInterfaces copies the system's
 * entries and Classify reduces them to one answer. The pin is the only state kept between calls,
 * and SetOverride writes it.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {

namespace {

// notReachable .. reachableViaLocalAreaNetwork, or NO_OVERRIDE.
constexpr int NO_OVERRIDE = -1;
// Holds an enum value as an int so that -1 can mean no pin; atomic, so it can be set while another
// thread queries.
std::atomic<int> reachabilityOverride{NO_OVERRIDE};

bool IsMobileDataName(std::string_view name) {
  constexpr std::array<std::string_view, 3> MOBILE_PREFIXES{"wwan", "rmnet", "ppp"};
  return std::any_of(MOBILE_PREFIXES.begin(), MOBILE_PREFIXES.end(),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

bool IsUsable(const NetworkInterfaceInfo& info) { return info.up && !info.loopback && info.ipv4; }

}  // namespace

NetworkReachability Reachability::Classify(const std::vector<NetworkInterfaceInfo>& interfaces) {
  bool carrierData = false;
  for (const NetworkInterfaceInfo& info : interfaces) {
    if (!IsUsable(info)) continue;
    // One usable interface outside the mobile list settles it: wwan0 followed by eth0 gives local
    // area network, wwan0 alone carrier data.
    if (!IsMobileDataName(info.name)) return NetworkReachability::reachableViaLocalAreaNetwork;
    carrierData = true;
  }
  return carrierData ? NetworkReachability::reachableViaCarrierDataNetwork : NetworkReachability::notReachable;
}

std::vector<NetworkInterfaceInfo> Reachability::ListInterfaces() {
  std::vector<NetworkInterfaceInfo> interfaces;
  ifaddrs* list = nullptr;
  // A failure leaves the list empty, which Classify reports as notReachable.
  if (getifaddrs(&list) != 0) {
    LogWarning(std::string("Cannot list the network interfaces: ") + std::strerror(errno));
    return interfaces;
  }
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    interfaces.push_back(NetworkInterfaceInfo{
        .name = entry->ifa_name != nullptr ? entry->ifa_name : "",
        .up = (entry->ifa_flags & IFF_UP) != 0,
        .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
        .ipv4 = entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET,
    });
  }
  // The names were copied into strings above, so nothing points into the list any more.
  freeifaddrs(list);
  return interfaces;
}

NetworkReachability Reachability::Query() {
  const int pinned = reachabilityOverride.load();
  if (pinned != NO_OVERRIDE) return static_cast<NetworkReachability>(pinned);
  return Classify(ListInterfaces());
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) {
  reachabilityOverride.store(reachability ? static_cast<int>(*reachability) : NO_OVERRIDE);
}

}  // namespace eng
