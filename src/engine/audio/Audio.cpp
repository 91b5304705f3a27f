#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

struct Audio::Chunk {
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {
constexpr int CHANNELS = 32;
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Audio::Audio(bool headless, const Content& content) : content_(content) {
  if (headless) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(CHANNELS);
  device_ = true;
}

Audio::~Audio() {
  clips_.clear();
  if (device_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

float Audio::MasterVolume() { return Engine::Current().audio().Volume(); }
void Audio::SetMasterVolume(float volume) { Engine::Current().audio().SetVolume(volume); }

void Audio::SetVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_) Mix_MasterVolume(MixVolume(muted_ ? 0 : masterVolume_));
}

void Audio::SetMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  SetVolume(masterVolume_);
}

Audio::Chunk* Audio::LoadClip(const SoundRef& clip) {
  if (auto it = clips_.find(clip.name); it != clips_.end()) return it->second.get();
  auto loaded = std::make_unique<Chunk>();
  if (Content::SafeName(clip.name) && content_.Holds(content_.SoundPath(clip.name)))
    loaded->chunk = Mix_LoadWAV(content_.SoundPath(clip.name).string().c_str());
  if (!loaded->chunk) LogWarning("cannot load sound \"" + clip.name + "\": " + Mix_GetError());
  return (clips_[clip.name] = std::move(loaded)).get();
}

int Audio::Play(const SoundRef& clip, float volume, bool loop) {
  if (!device_ || clip.Empty()) return -1;
  Chunk* chunk = LoadClip(clip);
  if (!chunk->chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk->chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
  return channel;
}

void Audio::Stop(int channel) {
  if (device_ && channel >= 0) Mix_HaltChannel(channel);
}

bool Audio::IsPlaying(int channel) const { return device_ && channel >= 0 && Mix_Playing(channel); }

void Audio::SetChannelVolume(int channel, float volume) {
  if (device_ && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace eng
