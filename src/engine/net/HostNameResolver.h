#pragma once
#include <chrono>
#include <string>

#include "engine/net/Ipv4Address.h"
#include "engine/net/NetResult.h"

namespace eng {

/// Resolves host names to IPv4 addresses without ever blocking the caller for longer than a
/// time-out: a broken or unreachable DNS server must not freeze the game.
class HostNameResolver {
 public:
  static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{2000};

  /// The first IPv4 address of the name ("localhost", "127.0.0.1", "pool.ntp.org", ...).
  /// Fails with a message for unknown names, and with NetErrorKind::timedOut when the lookup
  /// takes longer than the time-out (the lookup then finishes in the background, unobserved).
  static NetResult<Ipv4Address> ResolveIPv4(const std::string& hostName,
                                            std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);
};

}  // namespace eng
