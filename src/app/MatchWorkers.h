#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/Simulator.h"

/// Plays a batch's matches in worker processes forked from a booted simulator: each takes the
/// next match not yet taken, so a long match holds up no other. The results come back to the
/// calling process, which hands them on in match order as they become whole.
class MatchWorkers {
 public:
  using Play = std::function<Simulator::MatchResult(int64_t index)>;
  using Report = std::function<void(int64_t index, const Simulator::MatchResult& result)>;

  /// The processors this process may run on.
  static int CoresAvailable();

  /// Plays matches 0 to count - 1 over `jobs` workers. Nothing when all were played, else
  /// why not: a worker's data error (as its message) or a worker that stopped.
  struct Failure {
    bool badData;  // a data error, else a worker that stopped or could not start
    std::string message;
  };
  static std::optional<Failure> Run(int jobs, int64_t count, const Play& play, const Report& report);
};
