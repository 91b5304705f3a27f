#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/AssetRefs.h"

namespace eng {

class Content;

/// Sound output through SDL_mixer; silent (but still tracking state) in headless runs.
class Audio {
 public:
  Audio(bool headless, const Content& content);
  ~Audio();

  /// Master volume 0..1 for every channel and the music.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

  bool HasDevice() const { return device_; }
  /// Starts a clip on a free channel; returns the channel or -1 (no device, missing clip).
  int Play(const SoundRef& clip, float volume, bool loop);
  void Stop(int channel);
  bool IsPlaying(int channel) const;
  void SetChannelVolume(int channel, float volume);
  float Volume() const { return masterVolume_; }
  void SetVolume(float volume);
  /// Silences everything without losing the volume (a minimised window).
  void SetMuted(bool muted);

 private:
  struct Chunk;
  Chunk* LoadClip(const SoundRef& clip);

  const Content& content_;
  bool device_ = false;
  float masterVolume_ = 1;
  bool muted_ = false;
  std::map<std::string, std::unique_ptr<Chunk>> clips_;
};

}  // namespace eng
