/*
 * Converts an address between its four octets and the 32-bit value sockets take by copying the
 * bytes unchanged, so neither direction swaps anything, whatever the host's byte order.
 */
#include "engine/net/Ipv4Address.h"

#include <cstring>

namespace eng {

std::uint32_t Ipv4Address::ToNetworkOrder() const {
  std::uint32_t address = 0;
  std::memcpy(&address, octets.data(), sizeof address);
  return address;
}

Ipv4Address Ipv4Address::FromNetworkOrder(std::uint32_t address) {
  Ipv4Address result;
  std::memcpy(result.octets.data(), &address, sizeof address);
  return result;
}

std::string Ipv4Address::ToString() const {
  return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
         std::to_string(octets[3]);
}

}  // namespace eng
