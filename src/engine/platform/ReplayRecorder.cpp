/*
 * Gathers the running scene into take_ and writes it to disk when it ends, if it was asked to be
 * kept. SceneStarts closes the previous take and opens a new one; Heard and FrameRan then append
 * to it. Keep stores the set-up and sets a flag, so the file is made later, in Finish, after which
 * DropOldest trims the folder.
 */
#include "engine/platform/ReplayRecorder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"

namespace eng {

namespace {

/// "replay-20261223-154738-123.json": names sort by the time they were written.
std::string FileNameNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char name[64];
  std::snprintf(name, sizeof name, "replay-%04d%02d%02d-%02d%02d%02d-%03d.json", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000));
  return name;
}

uint64_t FreshSeed() {
  return static_cast<uint64_t>(Random::Range(0, 1 << 30)) << 16 | static_cast<uint64_t>(Random::Range(0, 1 << 16));
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::filesystem::path folder, std::string contentVersion)
    : folder_(std::move(folder)), contentVersion_(std::move(contentVersion)) {}

ReplayRecorder::~ReplayRecorder() = default;

uint64_t ReplayRecorder::SceneStarts(const std::string& scene, const Prefs& prefs, std::optional<uint64_t> seed) {
  // Must come first: it writes the old take, if kept, before take_ is replaced.
  Finish();
  Replay take;
  take.contentVersion = contentVersion_;
  take.scene = scene;
  take.seed = seed ? *seed : FreshSeed();
  take.saved = prefs.Values();
  take_ = std::move(take);
  keep_ = false;
  return take_->seed;
}

// An event is stamped with the number of frames begun so far: after three FrameRan calls it gets
// 3, the index the next frame's length will take.
void ReplayRecorder::Heard(const InputEvent& event) {
  if (take_) take_->events.push_back({static_cast<int64_t>(take_->frameTimes.size()), event});
}

void ReplayRecorder::FrameRan(float seconds) {
  if (take_) take_->frameTimes.push_back(seconds);
}

void ReplayRecorder::Keep(std::vector<std::string> setup) {
  if (!take_) return;
  take_->setup = std::move(setup);
  keep_ = true;
}

void ReplayRecorder::Finish() {
  if (take_ && keep_ && !take_->frameTimes.empty()) Write();
  take_.reset();
  keep_ = false;
}

void ReplayRecorder::Write() {
  // Events heard after the last frame (the scene's own end) belong to no frame of it.
  std::erase_if(take_->events,
                [&](const Replay::TimedEvent& e) { return e.frame >= static_cast<int64_t>(take_->frameTimes.size()); });
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  auto file = folder_ / FileNameNow();
  std::string error;
  // A failed folder skips Save, since || stops at ec, and the warning then tells the folder's
  // error instead of Save's.
  if (ec || !take_->Save(file, error)) {
    LogWarning("the fight's replay was not kept: " + (ec ? folder_.string() + ": " + ec.message() : error));
    return;
  }
  lastWritten_ = file;
  DropOldest();
}

void ReplayRecorder::DropOldest() const {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    auto name = entry.path().filename().string();
    if (name.rfind("replay-", 0) == 0 && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  // With 12 files the loop removes indices 0 and 1. Adding KEPT to i, instead of subtracting it
  // from the size, avoids unsigned wrap-around when fewer than ten exist.
  for (size_t i = 0; i + KEPT < files.size(); ++i) std::filesystem::remove(files[i], ec);
}

}  // namespace eng
