#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"

namespace eng {

/// Plays one clip. Without a sound device a looping source reads as playing until stopped,
/// so music logic behaves the same in headless runs.
class AudioSource : public Component {
  TB_COMPONENT(AudioSource)

 public:
  SoundRef clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  void Stop();
  /// Plays a clip once on top of whatever this source plays.
  void PlayOneShot(const SoundRef& oneShot, float volumeScale = 1);
  bool IsPlaying() const;
  void SetVolume(float v);

 private:
  int channel_ = -1;
  bool playing_ = false;  // what was asked for; the device may be absent
};

}  // namespace eng
