/*
 * Checks how a list of network interfaces is reduced to one reachability value, and that a fixed
 * answer can replace the live one. The table feeds made-up interfaces to Classify, so its results
 * don't depend on the machine.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using Reach = NetworkReachability;

// The flags are, in order: up, loopback, has an IPv4 address. This is an interface that counts as
// usable, so the name alone decides its class.
NetworkInterfaceInfo Up(const char* name) { return {name, true, false, true}; }

TEST(ReachabilityTest, ClassifiesInterfaceSets) {
  struct Case {
    const char* what;
    std::vector<NetworkInterfaceInfo> interfaces;
    Reach expected;
  };
  const Case cases[] = {
      {"none", {}, Reach::notReachable},
      {"loopback only", {{"lo", true, true, true}}, Reach::notReachable},
      {"ethernet down", {{"eth0", false, false, true}}, Reach::notReachable},
      {"ethernet with IPv6 only", {{"eth0", true, false, false}}, Reach::notReachable},
      {"ethernet", {{"lo", true, true, true}, Up("eth0")}, Reach::reachableViaLocalAreaNetwork},
      {"mobile modem", {Up("wwan0")}, Reach::reachableViaCarrierDataNetwork},
      {"mobile radio", {Up("rmnet_data0")}, Reach::reachableViaCarrierDataNetwork},
      {"dial-up", {Up("ppp0")}, Reach::reachableViaCarrierDataNetwork},
      {"wifi beats mobile data", {Up("wwan0"), Up("wlan0")}, Reach::reachableViaLocalAreaNetwork},
  };
  for (const Case& each : cases) EXPECT_EQ(Reachability::Classify(each.interfaces), each.expected) << each.what;
}

TEST(ReachabilityTest, QueryCanBePinned) {
  Reachability::SetOverride(Reach::reachableViaCarrierDataNetwork);
  EXPECT_EQ(Reachability::Query(), Reach::reachableViaCarrierDataNetwork);
  Reachability::SetOverride(Reach::notReachable);
  EXPECT_EQ(Reachability::Query(), Reach::notReachable);
  // Clearing the pin brings the live answer back, and keeps it from leaking into later tests.
  Reachability::SetOverride(std::nullopt);
  EXPECT_EQ(Reachability::Query(), Reachability::Classify(Reachability::ListInterfaces()));
}

}  // namespace
}  // namespace eng
