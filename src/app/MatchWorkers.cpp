#include "app/MatchWorkers.h"

#include <limits.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "engine/core/DataError.h"

namespace {

/// What a worker sends for a match: small enough for the pipe to pass it whole while other
/// workers write too.
struct Record {
  int64_t index;  // NO_MATCH: a data error, told in `error`
  Simulator::MatchResult result;
  char error[1024];
};
static_assert(sizeof(Record) <= PIPE_BUF);
constexpr int64_t NO_MATCH = -1;

using Counter = std::atomic<int64_t>;
static_assert(Counter::is_always_lock_free, "the workers share the counter across processes");

bool Send(int pipe, const Record& record) { return write(pipe, &record, sizeof record) == sizeof record; }

/// Plays the matches nobody took yet, then ends the worker without tearing down the engine it
/// shares with the parent's copy (nor flushing the parent's buffered output a second time).
[[noreturn]] void Work(Counter& next, int64_t count, const MatchWorkers::Play& play, int pipe) {
  int code = 0;
  try {
    for (int64_t index = next++; index < count; index = next++)
      if (!Send(pipe, {index, play(index), {}})) {
        code = 1;
        break;
      }
  } catch (const eng::DataError& e) {
    Record record{NO_MATCH, {}, {}};
    std::snprintf(record.error, sizeof record.error, "%s", e.Message().c_str());
    Send(pipe, record);
    code = 3;
  }
  _exit(code);
}

/// Reads a whole record; false at the end of the pipe.
bool Receive(int pipe, Record& record) {
  auto* bytes = reinterpret_cast<char*>(&record);
  size_t got = 0;
  while (got < sizeof record) {
    ssize_t n = read(pipe, bytes + got, sizeof record - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

/// Hands the results on in match order until the workers are done or one fails.
std::optional<MatchWorkers::Failure> Collect(int pipe, Counter& next, int64_t count,
                                             const MatchWorkers::Report& report) {
  std::vector<std::optional<Simulator::MatchResult>> results(static_cast<size_t>(count));
  int64_t reported = 0;
  Record record;
  while (Receive(pipe, record)) {
    if (record.index == NO_MATCH) {
      next = count;  // the others take no more
      return MatchWorkers::Failure{true, record.error};
    }
    results[static_cast<size_t>(record.index)] = record.result;
    for (; reported < count && results[static_cast<size_t>(reported)]; ++reported)
      report(reported, *results[static_cast<size_t>(reported)]);
  }
  if (reported < count) return MatchWorkers::Failure{false, "a match worker stopped before its match was over"};
  return std::nullopt;
}

std::string HowItEnded(int status) {
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + std::to_string(WTERMSIG(status));
  return "exit code " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

int MatchWorkers::CoresAvailable() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::optional<MatchWorkers::Failure> MatchWorkers::Run(int jobs, int64_t count, const Play& play,
                                                       const Report& report) {
  void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return Failure{false, std::string("cannot share the match count: ") + std::strerror(errno)};
  Counter& next = *new (shared) Counter(0);
  int ends[2];
  if (pipe(ends) != 0) {
    munmap(shared, sizeof(Counter));
    return Failure{false, std::string("cannot open a pipe to the match workers: ") + std::strerror(errno)};
  }
  std::vector<pid_t> workers;
  std::string forkError;
  for (int j = 0; j < jobs; ++j) {
    pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      Work(next, count, play, ends[1]);
    }
    if (pid < 0) {
      forkError = std::strerror(errno);
      break;  // the workers started share the matches
    }
    workers.push_back(pid);
  }
  close(ends[1]);
  std::optional<Failure> failure;
  if (workers.empty()) failure = Failure{false, "cannot start a match worker: " + forkError};
  else failure = Collect(ends[0], next, count, report);
  close(ends[0]);
  for (pid_t pid : workers) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!failure && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      failure = Failure{false, "a match worker stopped: " + HowItEnded(status)};
    else if (failure && !failure->badData && WIFSIGNALED(status)) failure->message += " (" + HowItEnded(status) + ")";
  }
  next.~Counter();
  munmap(shared, sizeof(Counter));
  return failure;
}
