#include "progression/NetworkTimeRequest.h"

#include <algorithm>
#include <vector>

#include "engine/platform/WorkerThread.h"
#include "progression/TimedReward.h"

struct NetworkTimeRequest::Exchange {
  std::optional<Answer> answer;  // written by the worker before it reports done
  eng::WorkerThread worker;      // last: joined before the answer goes
};

namespace {

/// Exchanges whose requests gave up on them, kept until their workers return so that no thread
/// is left running on freed memory. Touched on the main thread only.
std::vector<std::unique_ptr<NetworkTimeRequest::Exchange>>& Abandoned() {
  static std::vector<std::unique_ptr<NetworkTimeRequest::Exchange>> exchanges;
  return exchanges;
}

}  // namespace

NetworkTimeRequest::NetworkTimeRequest() = default;

NetworkTimeRequest::~NetworkTimeRequest() { Abandon(); }

void NetworkTimeRequest::Start(const TimeServer& server) {
  Abandon();
  exchange_ = std::make_unique<Exchange>();
  Exchange* exchange = exchange_.get();
  exchange->worker.Start([exchange, server] { exchange->answer = TimedReward::GetNetworkTime(server); });
}

std::optional<NetworkTimeRequest::Answer> NetworkTimeRequest::Take() {
  if (!exchange_ || !exchange_->worker.IsDone()) return std::nullopt;
  exchange_->worker.Join();
  auto answer = std::move(exchange_->answer);
  exchange_.reset();
  if (!answer) return Answer::Failure("The time check ended without an answer");
  return answer;
}

void NetworkTimeRequest::Abandon() {
  auto& abandoned = Abandoned();
  std::erase_if(abandoned, [](const auto& exchange) { return exchange->worker.IsDone(); });
  if (exchange_) abandoned.push_back(std::move(exchange_));
}
