/*
 * Moves preference writes to a worker thread. Submit merges batches into pending_ and wakes Run,
 * which takes the merged batch out under mutex_ and does the database work with the lock released,
 * so Submit does not wait for the disk. A failed batch goes back to pending_ without setting
 * submitted_, so it waits there for the next Submit.
 */
#include "engine/prefs/PrefsWriter.h"

#include <utility>

namespace eng {

void PrefsWriter::Batch::Absorb(Batch&& later) {
  if (backupTo.empty()) backupTo = std::move(later.backupTo);  // the earlier copy holds the older state
  if (later.deleteAll) {
    // Carried over first, as the assignment below would otherwise lose the backup path chosen
    // above.
    later.backupTo = std::move(backupTo);
    *this = std::move(later);
    return;
  }
  for (const std::string& key : later.changedKeys) {
    changedKeys.insert(key);
    const auto value = later.values.find(key);
    if (value != later.values.end()) values.insert_or_assign(key, std::move(value->second));
    else values.erase(key);
  }
}

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database)
    : database_(std::move(database)), thread_([this](std::stop_token stop) { Run(stop); }) {}

PrefsWriter::~PrefsWriter() {
  thread_.request_stop();
  thread_.join();
}

void PrefsWriter::Submit(Batch batch) {
  {
    std::lock_guard lock(mutex_);
    // An empty batch still goes through while a failed one is pending, which makes it a retry.
    if (batch.Empty() && pending_.Empty()) return;
    pending_.Absorb(std::move(batch));
    submitted_ = true;
  }
  wake_.notify_one();
}

PrefsStatus PrefsWriter::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  written_.wait(lock, [this] { return !submitted_ && !writing_; });
  return lastStatus_;
}

std::optional<PrefsStatus> PrefsWriter::TakeFailure() {
  std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void PrefsWriter::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop request ends the wait, but what was submitted before it is still written.
  while (wake_.wait(lock, stop, [this] { return submitted_; })) {
    Batch batch = std::exchange(pending_, Batch{});
    submitted_ = false;
    writing_ = true;
    lock.unlock();
    PrefsStatus status = batch.backupTo.empty() ? PrefsStatus{} : database_->CopyTo(batch.backupTo);
    if (status) {
      // The copy exists now; a retry after a failed write must not repeat it.
      batch.backupTo.clear();
      status = database_->Write(batch.values, batch.changedKeys, batch.deleteAll);
    }
    lock.lock();
    writing_ = false;
    if (!status) {
      // Submit may have filled pending_ during the write, so those newer values go on top of the
      // failed ones.
      batch.Absorb(std::exchange(pending_, Batch{}));
      pending_ = std::move(batch);
      failure_ = status;
    }
    lastStatus_ = std::move(status);
    written_.notify_all();
  }
}

}  // namespace eng
