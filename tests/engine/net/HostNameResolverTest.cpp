#include "engine/net/HostNameResolver.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(HostNameResolverTest, ResolvesLocalNamesAndNumbers) {
  for (const char* name : {"localhost", "127.0.0.1"}) {
    const auto resolved = HostNameResolver::ResolveIPv4(name);
    ASSERT_TRUE(resolved) << name << ": " << resolved.Error().message;
    EXPECT_EQ(resolved.Value(), Ipv4Address::Loopback()) << name;
  }
}

TEST(HostNameResolverTest, UnknownNameFailsPromptlyWithItsName) {
  // Without a DNS server the lookup either fails or hits the time-out; both are failures.
  const auto resolved = HostNameResolver::ResolveIPv4("no-such-host.invalid", std::chrono::milliseconds(500));
  ASSERT_FALSE(resolved);
  EXPECT_NE(resolved.Error().message.find("no-such-host.invalid"), std::string::npos);
}

}  // namespace
}  // namespace eng
