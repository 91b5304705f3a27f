/*
 * Plays effects and music through SDL_mixer, loading each clip on first use and keeping it by
 * name. Effects use mixer channels 0 to 31, while the single music stream gets numbers of its own
 * from 32 up, a new one for each track started, so an old number cannot stop or change a later
 * track. While changingScene_ is set, stopping the music is only noted: a looping request for the
 * same track lets it play on, and EndSceneChange carries out a stop still pending. Without a
 * device, Play returns -1 and the mixer is left alone.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace eng {

struct Audio::Chunk {
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct Audio::Music {
  Mix_Music* music = nullptr;
  ~Music() {
    if (music) Mix_FreeMusic(music);
  }
};

namespace {
constexpr int CHANNELS = 32;
constexpr int FIRST_MUSIC_CHANNEL = CHANNELS;
bool IsMusicChannel(int channel) { return channel >= FIRST_MUSIC_CHANNEL; }
// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Audio::Audio(bool headless, const Content& content) : content_(content), nextMusicChannel_(FIRST_MUSIC_CHANNEL) {
  if (headless) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(CHANNELS);
  device_ = true;
}

Audio::~Audio() {
  // Playback stops and the clips are freed while the mixer is still open, since they must not be
  // freed after Mix_CloseAudio.
  if (device_) Mix_HaltMusic();
  tracks_.clear();
  clips_.clear();
  if (device_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

float Audio::MasterVolume() { return Service<Audio>::Get().Volume(); }
void Audio::SetMasterVolume(float volume) { Service<Audio>::Get().SetVolume(volume); }

void Audio::SetVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!device_) return;
  // This call reaches only the effect channels, so the music needs its own update. Muting leaves
  // masterVolume_ untouched, and unmuting brings it back.
  Mix_MasterVolume(MixVolume(muted_ ? 0 : masterVolume_));
  ApplyMusicVolume();
}

void Audio::SetMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  SetVolume(masterVolume_);
}

void Audio::ApplyMusicVolume() { Mix_VolumeMusic(MixVolume(musicVolume_ * (muted_ ? 0 : masterVolume_))); }

std::string Audio::FileOf(const SoundRef& clip) const {
  if (!Content::SafeName(clip.name)) return {};
  auto path = content_.SoundPath(clip.name);
  return content_.Holds(path) ? path.string() : std::string();
}

Audio::Chunk* Audio::LoadClip(const SoundRef& clip) {
  if (auto it = clips_.find(clip.name); it != clips_.end()) return it->second.get();
  auto loaded = std::make_unique<Chunk>();
  if (std::string file = FileOf(clip); !file.empty()) loaded->chunk = Mix_LoadWAV(file.c_str());
  if (!loaded->chunk) LogWarning("cannot load sound \"" + clip.name + "\": " + Mix_GetError());
  // A failed load is kept as well, with a null chunk, so the file is tried and warned about only
  // once.
  return (clips_[clip.name] = std::move(loaded)).get();
}

Audio::Music* Audio::LoadMusic(const SoundRef& clip) {
  if (auto it = tracks_.find(clip.name); it != tracks_.end()) return it->second.get();
  auto opened = std::make_unique<Music>();
  if (std::string file = FileOf(clip); !file.empty()) opened->music = Mix_LoadMUS(file.c_str());
  if (!opened->music) LogWarning("cannot load music \"" + clip.name + "\": " + Mix_GetError());
  return (tracks_[clip.name] = std::move(opened)).get();
}

int Audio::Play(const SoundRef& clip, float volume, bool loop) {
  if (!device_ || clip.Empty()) return -1;
  if (Content::IsMusic(clip.name)) return PlayMusic(clip, volume, loop);
  Chunk* chunk = LoadClip(clip);
  if (!chunk->chunk) return -1;
  // The first -1 asks for a free channel; the result is -1 if there is none.
  int channel = Mix_PlayChannel(-1, chunk->chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
  return channel;
}

int Audio::PlayMusic(const SoundRef& clip, float volume, bool loop) {
  Music* track = LoadMusic(clip);
  if (!track->music) return -1;
  musicVolume_ = volume;
  ApplyMusicVolume();
  // Must be asked before the pending flag is cleared, because ResumesTrack reads it.
  const bool goesOn = ResumesTrack(clip, loop);
  musicStopPending_ = false;
  if (goesOn) return musicChannel_;
  // Music counts plays where channels count repeats, so 1 here means once, like 0 in Play.
  if (Mix_PlayMusic(track->music, loop ? -1 : 1) != 0) {
    LogWarning("cannot play music \"" + clip.name + "\": " + Mix_GetError());
    musicChannel_ = -1;
    return -1;
  }
  musicClip_ = clip.name;
  musicLoops_ = loop;
  musicChannel_ = nextMusicChannel_;
  // Wrapping avoids overflow into negative numbers, which stand for no channel.
  nextMusicChannel_ = nextMusicChannel_ == INT_MAX ? FIRST_MUSIC_CHANNEL : nextMusicChannel_ + 1;
  return musicChannel_;
}

void Audio::Stop(int channel) {
  if (!device_ || channel < 0) return;
  if (!IsMusicChannel(channel)) {
    Mix_HaltChannel(channel);
  } else if (channel == musicChannel_) {
    if (changingScene_) musicStopPending_ = true;
    else HaltMusic();
  }
}

bool Audio::ResumesTrack(const SoundRef& clip, bool loop) const {
  // Both the running and the requested playback must loop; a one-shot starts afresh.
  return musicStopPending_ && loop && musicLoops_ && clip.name == musicClip_ && Mix_PlayingMusic();
}

void Audio::HaltMusic() {
  Mix_HaltMusic();
  musicChannel_ = -1;
  musicStopPending_ = false;
}

void Audio::EndSceneChange() {
  changingScene_ = false;
  if (musicStopPending_) HaltMusic();
}

bool Audio::IsPlaying(int channel) const {
  if (!device_ || channel < 0) return false;
  // A number from an earlier track reports false even while a newer one plays.
  if (IsMusicChannel(channel)) return channel == musicChannel_ && Mix_PlayingMusic();
  return Mix_Playing(channel);
}

void Audio::SetChannelVolume(int channel, float volume) {
  if (!device_ || channel < 0) return;
  if (!IsMusicChannel(channel)) {
    Mix_Volume(channel, MixVolume(volume));
  } else if (channel == musicChannel_) {
    // Remembered so that later master volume or mute changes can scale it again.
    musicVolume_ = volume;
    ApplyMusicVolume();
  }
}

}  // namespace eng
