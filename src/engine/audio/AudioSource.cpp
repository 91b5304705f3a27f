/*
 * Ties a component's clip settings to one channel of the shared Audio service: Play takes a
 * channel, and Stop, SetVolume and IsPlaying act through it until Stop resets it to -1.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"

namespace eng {

TB_REGISTER_COMPONENT(AudioSource);

void AudioSource::Reflect(Fields& f) {
  f("clip", clip);
  f("volume", volume);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
  f("mute", mute);
  f.StateValue("isPlaying", IsPlaying());
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  Stop();
  playing_ = true;
  channel_ = Service<Audio>::Get().Play(clip, mute ? 0 : volume, loop);
}

void AudioSource::Stop() {
  Service<Audio>::Get().Stop(channel_);
  channel_ = -1;
  playing_ = false;
}

void AudioSource::PlayOneShot(const SoundRef& oneShot, float volumeScale) {
  // The returned channel is dropped, so Stop and SetVolume do not reach it. With volume 0.5 and a
  // scale of 0.5 it starts at 0.25.
  Service<Audio>::Get().Play(oneShot, mute ? 0 : volume * volumeScale, false);
}

bool AudioSource::IsPlaying() const {
  Audio& audio = Service<Audio>::Get();
  // Without a device there is no channel to ask, so the request itself answers; a clip that does
  // not loop reads as finished at once.
  if (!audio.HasDevice()) return playing_ && loop;
  return audio.IsPlaying(channel_);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  Service<Audio>::Get().SetChannelVolume(channel_, mute ? 0 : volume);
}

}  // namespace eng
