#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace eng {

/// Runs one function on its own thread. The main thread polls IsDone() every frame; the
/// thread is always joined (on Join() or destruction), never detached.
class WorkerThread {
 public:
  /// A task that can notice a stop request; it decides itself when to give up.
  using StoppableTask = std::function<void(std::stop_token)>;
  using Task = std::function<void()>;

  WorkerThread() = default;
  explicit WorkerThread(StoppableTask task) { Start(std::move(task)); }
  explicit WorkerThread(Task task) { Start(std::move(task)); }
  /// Requests a stop and waits for the task to return.
  ~WorkerThread();

  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// Starts the task; a task still running from an earlier Start is asked to stop and joined first.
  void Start(StoppableTask task);
  void Start(Task task);

  /// True once the task has returned (or thrown). Everything the task wrote before returning
  /// is visible to the thread that sees true.
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  bool IsStarted() const { return thread_.joinable(); }

  /// Waits up to the time-out for the task to return; true if it has.
  bool WaitFor(std::chrono::milliseconds timeout);

  void RequestStop() { thread_.request_stop(); }
  /// Waits for the task to return. Safe to call when nothing was started.
  void Join();

 private:
  void Run(const StoppableTask& task, std::stop_token stop);

  std::atomic<bool> done_{false};
  std::mutex doneMutex_;
  std::condition_variable doneSignal_;
  std::jthread thread_;
};

}  // namespace eng
