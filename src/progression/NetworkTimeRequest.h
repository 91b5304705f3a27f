#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/net/NetResult.h"
#include "progression/TimeServer.h"

/// One network-time exchange on a worker thread, polled by the main thread every frame.
/// The worker writes only into the exchange it owns together with this request; a request that
/// is abandoned (or destroyed with its scene) lets the worker finish on its own and throws its
/// answer away, so a late answer reaches nothing and no frame waits for it.
class NetworkTimeRequest {
 public:
  using Answer = eng::NetResult<std::int64_t>;

  NetworkTimeRequest();
  NetworkTimeRequest(const NetworkTimeRequest&) = delete;
  NetworkTimeRequest& operator=(const NetworkTimeRequest&) = delete;
  ~NetworkTimeRequest();

  /// Starts asking the server (a copy: the worker reads no setting); an earlier exchange is abandoned.
  void Start(const TimeServer& server);
  /// The answer once the worker has it, handed out once; nothing while it runs or when idle.
  std::optional<Answer> Take();
  /// Stops waiting for the answer.
  void Abandon();

  /// The worker and its answer; shared with the worker thread until it returns.
  struct Exchange;

 private:
  std::unique_ptr<Exchange> exchange_;
};
