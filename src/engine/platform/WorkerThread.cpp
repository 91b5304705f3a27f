/*
 * Runs a task on a std::jthread and publishes its end through a flag, which can be polled or
 * waited for with a time-out.
 */
#include "engine/platform/WorkerThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace eng {

WorkerThread::~WorkerThread() {
  RequestStop();
  Join();
}

void WorkerThread::Start(StoppableTask task) {
  RequestStop();
  Join();
  // Cleared only after the join, since the earlier task's Run sets it to true as it ends.
  done_.store(false, std::memory_order_relaxed);
  thread_ = std::jthread([this, task = std::move(task)](std::stop_token stop) { Run(task, std::move(stop)); });
}

void WorkerThread::Start(Task task) {
  Start(StoppableTask([task = std::move(task)](std::stop_token) { task(); }));
}

void WorkerThread::Run(const StoppableTask& task, std::stop_token stop) {
  try {
    task(std::move(stop));
  } catch (const std::exception& error) {
    LogError(std::string("A worker thread's task failed: ") + error.what());
  } catch (...) {
    LogError("A worker thread's task failed with an unknown error");
  }
  {
    // Setting the flag under the mutex keeps it from changing between WaitFor's check and its
    // sleep, where the notification would be lost.
    std::lock_guard lock(doneMutex_);
    done_.store(true, std::memory_order_release);
  }
  doneSignal_.notify_all();
}

bool WorkerThread::WaitFor(std::chrono::milliseconds timeout) {
  if (!IsStarted()) return false;
  std::unique_lock lock(doneMutex_);
  return doneSignal_.wait_for(lock, timeout, [this] { return IsDone(); });
}

void WorkerThread::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace eng
