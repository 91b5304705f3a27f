#pragma once
#include <cstdint>
#include <string>

/// Where network time comes from: an NTP server's host name and UDP port.
struct TimeServer {
  static constexpr const char* DEFAULT_HOST = "pool.ntp.org";
  static constexpr std::uint16_t DEFAULT_PORT = 123;

  std::string host = DEFAULT_HOST;
  std::uint16_t port = DEFAULT_PORT;
};
