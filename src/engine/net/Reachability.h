#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class NetworkReachability { notReachable, reachableViaCarrierDataNetwork, reachableViaLocalAreaNetwork };

/// One address entry of a network interface, as the reachability rule needs it.
struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool ipv4 = false;
};

/// Whether the machine can reach a network, judged from its interfaces: any interface that is up,
/// not loopback and has an IPv4 address counts; if only mobile-data interfaces (wwan*, rmnet*,
/// ppp*) qualify, the answer is carrier data, otherwise local area network.
class Reachability {
 public:
  /// The machine's state now, or the pinned value (see SetOverride).
  static NetworkReachability Query();
  static NetworkReachability Classify(const std::vector<NetworkInterfaceInfo>& interfaces);
  /// The machine's interfaces, one entry per address.
  static std::vector<NetworkInterfaceInfo> ListInterfaces();

  /// Lets tests pin the answer of Query; std::nullopt returns to the machine's state.
  static void SetOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace eng
