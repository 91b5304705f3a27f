#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/AssetRefs.h"

namespace eng {

class Content;

/// Sound output through SDL_mixer; silent (but still tracking state) in headless runs.
/// Sounds are decoded whole once and mixed on channels; music (clips named "music/...") is
/// streamed from its file as the one music track, so a track costs its file's reading buffer
/// rather than minutes of decoded samples.
class Audio {
 public:
  Audio(bool headless, const Content& content);
  ~Audio();

  /// Master volume 0..1 for every channel and the music.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

  bool HasDevice() const { return device_; }
  /// Starts a clip; returns its channel or -1 (no device, missing clip). A music clip takes
  /// over the music track: the channel of the one it replaces answers no more.
  int Play(const SoundRef& clip, float volume, bool loop);
  void Stop(int channel);
  bool IsPlaying(int channel) const;
  void SetChannelVolume(int channel, float volume);
  float Volume() const { return masterVolume_; }
  void SetVolume(float volume);
  /// Silences everything without losing the volume (a minimised window).
  void SetMuted(bool muted);

  /// Held over a scene change: a looping track that the old scene stops and the new one asks
  /// for again goes on where it was, so the menus share one loop without restarts; a track
  /// that only stops ends when the change is over.
  class SceneChange {
   public:
    explicit SceneChange(Audio& audio) : audio_(audio) { audio_.changingScene_ = true; }
    ~SceneChange() { audio_.EndSceneChange(); }
    SceneChange(const SceneChange&) = delete;
    SceneChange& operator=(const SceneChange&) = delete;

   private:
    Audio& audio_;
  };

 private:
  struct Chunk;
  struct Music;
  Chunk* LoadClip(const SoundRef& clip);
  Music* LoadMusic(const SoundRef& clip);
  /// The clip's file, or empty when the name is unsafe or names nothing in the content.
  std::string FileOf(const SoundRef& clip) const;
  int PlayMusic(const SoundRef& clip, float volume, bool loop);
  /// The track stopped during a scene change was asked for again: it goes on.
  bool ResumesTrack(const SoundRef& clip, bool loop) const;
  void HaltMusic();
  void EndSceneChange();
  /// The master volume does not reach the music in SDL_mixer: the track's own volume carries it.
  void ApplyMusicVolume();

  const Content& content_;
  bool device_ = false;
  float masterVolume_ = 1;
  bool muted_ = false;
  std::map<std::string, std::unique_ptr<Chunk>> clips_;
  std::map<std::string, std::unique_ptr<Music>> tracks_;
  // Music channel numbers lie above the mixer's channels, and each track started takes a new
  // one, so that a source stopping a track it no longer owns leaves the new one playing.
  int musicChannel_ = -1;  // of the track playing, or -1
  std::string musicClip_;  // the track playing
  bool musicLoops_ = false;
  bool changingScene_ = false;
  bool musicStopPending_ = false;  // stopped during the scene change; halts at its end
  int nextMusicChannel_;
  float musicVolume_ = 1;
};

}  // namespace eng
