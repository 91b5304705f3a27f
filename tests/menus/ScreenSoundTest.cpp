#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "fighter/MovementButton.h"
#include "progression/ProgressionFixture.h"

namespace test {
namespace {

/// The path of an object in its scene, for messages.
std::string PathOf(const eng::GameObject& object) {
  std::string path = object.name;
  for (const eng::GameObject* at = object.transform().Parent(); at; at = at->transform().Parent())
    path = at->name + "/" + path;
  return path;
}

/// Every file under the folder with that extension, by name without it.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".json")
      names.push_back(entry.path().lexically_relative(folder).replace_extension().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += "\n  " + line;
  return joined;
}

/// The game's own scenes and templates in a booted engine.
class ScreenSoundTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    engine->Boot();
  }
  /// The buttons that would click in silence. The fight's steering buttons are held, not clicked.
  static void CollectMuteButtons(const std::string& where, const std::vector<eng::Button*>& buttons,
                                 std::vector<std::string>& mute) {
    for (eng::Button* button : buttons)
      if (button->clickSound.Empty() && !button->GetComponent<MovementButton>() && !AnswersWithItsOwnSound(*button))
        mute.push_back(where + ": " + PathOf(button->gameObject()));
  }
  /// A card answers a tap with its picked or refused sound, and each line the briefing's
  /// dialogue shows comes with the dialogue sound.
  static bool AnswersWithItsOwnSound(const eng::Button& button) {
    static const std::pair<std::string, std::string> SOUNDING[] = {
        {"WeaponDisplay", "Tap"}, {"SuitDisplay", "Tap"}, {"LevelMenu", "ShowNextDialogue"}};
    for (const eng::ActionBinding& binding : button.onClick)
      for (const auto& [component, action] : SOUNDING)
        if (binding.component == component && binding.action == action) return true;
    return false;
  }
  static bool PlaysMusic() {
    for (eng::AudioSource* source : eng::FindObjectsOfType<eng::AudioSource>(true))
      if (eng::Content::IsMusic(source->clip.name) && source->loop && source->playOnAwake) return true;
    return false;
  }
};

// A few frames in, the buttons a screen makes for itself (level buttons, cards) are there too.
TEST_F(ScreenSoundTest, EveryScreenHasMusicAndEveryButtonClicks) {
  std::vector<std::string> silent, mute;
  for (const std::string& name : NamesIn(TILTBLADE_SOURCE_DIR "/data/scenes")) {
    if (name == "Boot") continue;  // the singletons, under every screen
    engine->LoadSceneNow(name);
    Frames(3);
    if (!PlaysMusic()) silent.push_back(name);
    CollectMuteButtons(name, eng::FindObjectsOfType<eng::Button>(true), mute);
  }
  EXPECT_TRUE(silent.empty()) << "screens without music:" << Lines(silent);
  EXPECT_TRUE(mute.empty()) << "buttons without a click:" << Lines(mute);
}

// Popups, cards and adverts come from templates while a screen runs.
TEST_F(ScreenSoundTest, EveryButtonATemplateMakesClicks) {
  std::vector<std::string> mute;
  engine->LoadSceneNow("Home");
  for (const std::string& name : NamesIn(TILTBLADE_SOURCE_DIR "/data/templates")) {
    eng::GameObject* made = eng::Instantiate(eng::LoadTemplate(name), {0, 0, 0}, 0);
    ASSERT_NE(made, nullptr) << name;
    CollectMuteButtons(name, made->GetComponentsInChildren<eng::Button>(true), mute);
    eng::Destroy(made);
    Frames(1);
  }
  EXPECT_TRUE(mute.empty()) << "buttons without a click:" << Lines(mute);
}

}  // namespace
}  // namespace test
