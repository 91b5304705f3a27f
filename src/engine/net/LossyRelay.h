#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/net/NetResult.h"

namespace eng {

/// A poor network between two programs on this machine, for tests and benchmarks: it forwards
/// UDP datagrams between whoever sends to its port and a server's loopback port, losing some
/// and delaying the others, each by its own time (so they may arrive out of order).
class LossyRelay {
 public:
  struct Settings {
    double lossRate = 0;                  ///< share of datagrams lost, each way, 0 to 1
    std::chrono::microseconds delay{0};   ///< one-way delay of each datagram
    std::chrono::microseconds jitter{0};  ///< each delay is delay plus or minus up to this
    std::uint32_t seed = 1;               ///< the losses and delays repeat with the seed
  };

  /// Listens on a free loopback port (see Port) and forwards to serverPort there.
  static NetResult<std::unique_ptr<LossyRelay>> Start(std::uint16_t serverPort, Settings settings);
  LossyRelay(const LossyRelay&) = delete;
  LossyRelay& operator=(const LossyRelay&) = delete;
  ~LossyRelay();

  std::uint16_t Port() const { return port_; }
  std::int64_t Forwarded() const { return forwarded_; }
  std::int64_t Lost() const { return lost_; }

 private:
  LossyRelay(int clientSide, int serverSide, std::uint16_t port, std::uint16_t serverPort, Settings settings);
  void Run();

  int clientSide_, serverSide_;  // sockets: the one clients send to, the one that talks to the server
  std::uint16_t port_, serverPort_;
  Settings settings_;
  std::atomic<bool> stop_{false};
  std::atomic<std::int64_t> forwarded_{0}, lost_{0};
  std::thread thread_;
};

}  // namespace eng
