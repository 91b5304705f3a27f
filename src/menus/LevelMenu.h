#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ProgressBar.h"
#include "menus/DifficultyRating.h"
#include "progression/LevelMetadataManager.h"

namespace eng {
class AudioSource;
class GameObject;
class Image;
class ScrollView;
class Text;
}  // namespace eng

/// The briefing before a campaign fight: the level's name and picture, its rewards (less for a
/// level cleared before), a difficulty rating, and the dialogue as a growing column of cards.
/// Its one button reads "Skip" while lines remain and "Go!" once all are shown; "Go!" sets up
/// the fight in the fight set-up and loads the level's arena.
class LevelMenu : public eng::Component, public eng::ProgressBar::IProgressionable {
  TB_COMPONENT(LevelMenu)
 public:
  eng::Ref<eng::GameObject> dialogueWindow;  ///< the column that receives the cards, in order
  eng::Ref<eng::Text> goldText;
  eng::Ref<eng::Text> silverText;
  eng::Ref<eng::Text> weaponText;
  eng::Ref<eng::Text> difficultyText;
  eng::Ref<eng::ProgressBar> difficultyBar;
  eng::Ref<eng::Text> buttonText;
  eng::Ref<eng::Text> levelName;
  eng::Ref<eng::Image> backgroundImage;
  eng::Ref<eng::Image> enemyImage;           ///< the enemy over the level's picture, in the suit he fights in
  eng::Ref<eng::AudioSource> dialogueAudio;  ///< a card added by the player
  eng::Ref<eng::AudioSource> goAudio;
  std::string skipString = "Skip";
  std::string goString = "Go!";
  std::string loadingString = "Loading";
  DifficultyRating rating;
  eng::TemplateRef cardL;  ///< a DialogueCard for a line on the left, and on the right
  eng::TemplateRef cardR;
  eng::TemplateRef lossDialogueCard;         ///< shown by the game-over screen after a loss
  eng::TemplateRef gameOverEarningsDisplay;  ///< shown by the game-over screen after a win
  eng::Ref<eng::ScrollView> scrollRect;

  /// The band of the difficulty ratio (enemy health times attack over the player's).
  DifficultyRating::Difficulty CurrentBand() const { return rating.BandOf(difficultyPercentage); }
  float DifficultyRatio() const { return difficultyPercentage; }
  /// The bar's fill: 0.2 up to the easy bound, 1 at the extreme bound, above 1 beyond it.
  float Percentage() const override { return rating.BarFill(difficultyPercentage); }
  int DialogueShown() const { return dialogueIndex; }

  void ShowNextDialogue() { ShowNextDialogue(true); }
  void ShowNextDialogue(bool playSound);
  void ButtonPress();

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ComputeDifficulty();
  void ShowEnemy();
  void Refresh();
  void Go();
  std::size_t DialogueLength() const;
  int MoneyFraction() const;

  LevelMetadataManager::LevelMetadata metadata;
  int dialogueIndex = 0;
  float difficultyPercentage = 0;
};
