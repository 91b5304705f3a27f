/*
 * Drives eng::Audio on top of the real SDL_mixer and compares its answers with the mixer's own
 * state. Music takes the mixer's single music stream under channel numbers of its own, while a
 * sound's number is a mixer channel. Every test gets a new Audio, destroyed in TearDown, and is
 * skipped where the silent driver cannot be opened.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace {

/// Sound through SDL's silent driver, so the mixer really plays without a sound card.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SetLogQuiet(true);
    // Must be set before the Audio is created, because SDL reads the variable when it opens its
    // audio driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = std::make_unique<eng::Audio>(false, content);
    if (!audio->HasDevice()) GTEST_SKIP() << "no silent sound driver: " << SDL_GetError();
  }
  void TearDown() override {
    audio.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  static eng::SoundRef Clip(const char* name) { return eng::SoundRef{name}; }

  eng::Content content{TILTBLADE_SOURCE_DIR};
  std::unique_ptr<eng::Audio> audio;
};

TEST_F(AudioTest, MusicIsOneStreamedTrackThatTheNextTrackTakesOver) {
  const int menu = audio->Play(Clip("music/menu_loop"), 0.5f, true);
  ASSERT_GE(menu, 0);
  EXPECT_TRUE(audio->IsPlaying(menu));
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "played as music";
  EXPECT_EQ(Mix_Playing(-1), 0) << "no sound channel holds it";

  const int fight = audio->Play(Clip("music/fight_loop"), 0.6f, true);
  ASSERT_GE(fight, 0);
  EXPECT_NE(fight, menu);
  EXPECT_FALSE(audio->IsPlaying(menu)) << "replaced";
  audio->Stop(menu);  // the old scene's source lets go after the new one started
  EXPECT_TRUE(audio->IsPlaying(fight)) << "a stale channel stops nothing";

  audio->Stop(fight);
  EXPECT_FALSE(audio->IsPlaying(fight));
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  const int again = audio->Play(Clip("music/menu_loop"), 0.5f, true);
  // The number from the first start is long out of date. If it had been handed out again, this
  // call would stop the new track.
  audio->Stop(menu);
  EXPECT_TRUE(audio->IsPlaying(again)) << "channels are not handed out twice";
}

// A new start always takes a new channel: the same channel is the same track going on.
TEST_F(AudioTest, OverASceneChangeALoopAskedForAgainGoesOnAndOneOnlyStoppedEnds) {
  const int menu = audio->Play(Clip("music/menu_loop"), 0.5f, true);
  ASSERT_GE(menu, 0);
  {
    // While this object lives, stopping music is only noted down. Asking for the same track
    // cancels the stop, and leaving the block carries out one that still stands.
    const eng::Audio::SceneChange change(*audio);
    audio->Stop(menu);  // the old screen's source goes first
    EXPECT_EQ(audio->Play(Clip("music/menu_loop"), 0.5f, true), menu) << "not started over";
  }
  EXPECT_TRUE(audio->IsPlaying(menu));

  int fight = -1;
  {
    const eng::Audio::SceneChange change(*audio);
    audio->Stop(menu);
    fight = audio->Play(Clip("music/fight_loop"), 0.6f, true);
    EXPECT_NE(fight, menu) << "another track starts at once";
  }
  EXPECT_TRUE(audio->IsPlaying(fight));
  {
    const eng::Audio::SceneChange change(*audio);
    audio->Stop(fight);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "until the new screen has had its say";
  }
  EXPECT_FALSE(audio->IsPlaying(fight));
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioTest, TheMusicVolumeIsTheTracksTimesTheMasterVolume) {
  const int music = audio->Play(Clip("music/menu_loop"), 0.5f, true);
  ASSERT_GE(music, 0);
  // The mixer's full volume is 128, so 0.5 gives 64 and a master volume of 0.5 halves it to 32. An
  // argument of -1 only queries.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  audio->SetVolume(0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  audio->SetMuted(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio->SetMuted(false);
  audio->SetChannelVolume(music, 1);
  // Full track volume times the master's 0.5 gives 64 again, so muting has not lost the master
  // volume.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_EQ(Mix_MasterVolume(-1), 64) << "sounds keep the master volume";
}

TEST_F(AudioTest, SoundsStillPlayOnChannelsBesideTheMusic) {
  const int music = audio->Play(Clip("music/menu_loop"), 1, true);
  const int hit = audio->Play(Clip("hit"), 1, false);
  ASSERT_GE(hit, 0);
  EXPECT_EQ(Mix_Playing(hit), 1);
  audio->Stop(hit);
  EXPECT_TRUE(audio->IsPlaying(music));
}

TEST_F(AudioTest, MissingOrUnsafeMusicPlaysNothing) {
  for (const char* name : {"music/no_such_track", "music/../../etc/passwd"}) {
    const int channel = audio->Play(Clip(name), 1, true);
    // To SDL_mixer -1 means all channels, so IsPlaying has to treat it as no channel.
    EXPECT_EQ(channel, -1) << name;
    EXPECT_FALSE(audio->IsPlaying(channel)) << name;
  }
}

}  // namespace
