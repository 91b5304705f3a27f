#include "engine/net/HostNameResolver.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/WorkerThread.h"

namespace eng {

namespace {

NetResult<Ipv4Address> LookUp(const std::string& hostName) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int status = getaddrinfo(hostName.c_str(), nullptr, &hints, &found);
  if (status != 0) {
    return NetResult<Ipv4Address>::Failure("Cannot resolve \"" + hostName + "\": " + gai_strerror(status));
  }
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET && entry->ai_addr != nullptr) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      return Ipv4Address::FromNetworkOrder(address->sin_addr.s_addr);
    }
  }
  return NetResult<Ipv4Address>::Failure("\"" + hostName + "\" has no IPv4 address");
}

/// Lookups that outlived their caller's time-out. They are joined once finished, and at exit
/// at the latest (the system resolver gives up on its own after its configured time-outs).
class AbandonedLookups {
 public:
  void Adopt(std::unique_ptr<WorkerThread> lookup) {
    std::lock_guard lock(mutex_);
    std::erase_if(lookups_, [](const std::unique_ptr<WorkerThread>& each) { return each->IsDone(); });
    lookups_.push_back(std::move(lookup));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<WorkerThread>> lookups_;
};

AbandonedLookups& Abandoned() {
  static AbandonedLookups abandoned;
  return abandoned;
}

}  // namespace

NetResult<Ipv4Address> HostNameResolver::ResolveIPv4(const std::string& hostName, std::chrono::milliseconds timeout) {
  // The worker may outlive this call, so the result lives in shared storage.
  auto result = std::make_shared<std::optional<NetResult<Ipv4Address>>>();
  auto lookup = std::make_unique<WorkerThread>([result, hostName] { result->emplace(LookUp(hostName)); });
  if (lookup->WaitFor(timeout)) return std::move(**result);
  Abandoned().Adopt(std::move(lookup));
  return NetResult<Ipv4Address>::Failure(
      "Resolving \"" + hostName + "\" took longer than " + std::to_string(timeout.count()) + " ms",
      NetErrorKind::timedOut);
}

}  // namespace eng
