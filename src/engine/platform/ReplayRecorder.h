#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Replay.h"

namespace eng {

class Prefs;

/// Records every scene as a take: it starts from a fresh random seed, and keeps the saved game,
/// each frame's length and every input event. A take the game asked to keep (a fight) is written
/// into the replay folder when its scene ends; the newest KEPT files stay, older ones go.
class ReplayRecorder {
 public:
  static constexpr int KEPT = 10;
  static constexpr const char* FOLDER = "replays";

  ReplayRecorder(std::filesystem::path folder, std::string contentVersion);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  /// A scene was built and is about to wake: the last take ends, a new one begins, with the
  /// seed given or a fresh one drawn. Returns the take's seed, for the random generator.
  uint64_t SceneStarts(const std::string& scene, const Prefs& prefs, std::optional<uint64_t> seed);
  void Heard(const InputEvent& event);
  /// A frame began with this many unscaled seconds; the events heard since belong to it.
  void FrameRan(float seconds);
  /// Keeps the current take, with the assignments that set up the objects that outlive scenes.
  void Keep(std::vector<std::string> setup);
  /// Writes the current take if it is kept (the game closes).
  void Finish();

  /// The content the takes are recorded on.
  const std::string& ContentVersion() const { return contentVersion_; }
  /// The newest replay written, or empty.
  const std::filesystem::path& LastWritten() const { return lastWritten_; }

 private:
  void Write();
  void DropOldest() const;

  std::filesystem::path folder_;
  std::string contentVersion_;
  std::optional<Replay> take_;
  bool keep_ = false;
  std::filesystem::path lastWritten_;
};

}  // namespace eng
