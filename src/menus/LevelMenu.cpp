/*
 * Runs the briefing for the active level in FightSetup. Start resets the result package, fetches
 * the metadata, rates the fight and shows the first line of dialogue; ButtonPress then adds the
 * remaining cards or, when none remain, calls Go. dialogueIndex, the count of lines shown, decides
 * both the button's action and its label. Go writes the fighters to FightSetup and the rewards to
 * FightResult, where the game-over screen reads them, and then loads the arena.
 */
#include "menus/LevelMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/LevelFight.h"
#include "menus/DialogueCard.h"
#include "progression/LevelManager.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "progression/Wallet.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(LevelMenu);

namespace {

/// The attack factor of the player's weapon at its level in the save.
float PlayerAttack(int weaponID) {
  return WeaponManager::AttackBoost(eng::Service<SaveGame>::Get().GetWeaponSave(weaponID).level);
}

LevelManager::Level LevelOf(int id) { return eng::Service<LevelManager>::Get().GetLevelFromID(id); }

/// The enemy's suit as the level lists it.
int ListedSuit() { return LevelOf(eng::Service<FightSetup>::Get().activeLevel).enemySuitID; }

}  // namespace

void LevelMenu::Start() {
  FightSetup& state = eng::Service<FightSetup>::Get();
  eng::Service<FightResult>::Get().gameOverPackage = GameOverPackage{};
  // Must come before ShowNextDialogue, which switches the component on again when it adds a card.
  SetEnabled(false);
  metadata = eng::Service<LevelMetadataManager>::Get().GetMetadata(state.activeLevel);
  // The ratio is computed before the bar is bound, because the bar's fill comes from it through
  // Percentage().
  ComputeDifficulty();
  if (difficultyBar) difficultyBar->Bind(*this);
  ShowEnemy();
  // Called even when the level has no dialogue, since the Refresh at its end fills in the texts
  // and colours.
  ShowNextDialogue(false);
}

// The level's picture leaves out an enemy who may change suit: he stands over it in the one he
// will fight in (another than the listed one when the player wears that).
void LevelMenu::ShowEnemy() {
  if (!enemyImage) return;
  const SuitManager::SuitInfo* suit =
      eng::Service<SuitManager>::Get().GetSuit(eng::Service<LevelManager>::Get().GetSuitID(ListedSuit()));
  const eng::SpriteRef standing = suit != nullptr ? suit->Standing() : eng::SpriteRef{};
  // An unknown suit or one without a standing sprite hides the image.
  enemyImage->gameObject().SetActive(!standing.Empty());
  enemyImage->sprite = standing;
}

// Health and attack of the enemy against those of the player: a ratio of 1 is an even fight.
void LevelMenu::ComputeDifficulty() {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  const LevelManager::Level level = LevelOf(state->activeLevel);
  state->sides[0].damageFactor = PlayerAttack(eng::Service<Wallet>::Get().equippedWeaponID);
  // A trueHealth below 1 counts as not given, and the level's own enemyHealth is used instead.
  const float health = metadata.trueHealth >= 1 ? metadata.trueHealth : level.enemyHealth;
  // With health 120, an upgrade multiplier of 1 and an attack of 1.5 against a player factor of
  // 1.2 and 100 health, the ratio is 180 / 120 = 1.5, "Hard" under the default bounds. A factor of
  // 0 would divide by zero, so it gets twice the extreme bound, 4.5 by default, which is
  // "Impossible".
  const float player = state->sides[0].damageFactor * state->sides[0].health;
  // A weapon the player does not own has attack 0: the fight cannot be won, the rating says so.
  difficultyPercentage = player > 0 ? health * level.upgradeHealthMultiplier * level.enemyAttackPercentage / player
                                    : rating.extremePercentage * 2;
}

// A null list counts as no lines, so the first press of the button goes straight to Go.
std::size_t LevelMenu::DialogueLength() const { return metadata.dialogueList ? metadata.dialogueList->size() : 0; }

// Refresh and Go divide the rewards by this value, so it must not be 0.
int LevelMenu::MoneyFraction() const {
  return eng::Service<LevelManager>::Get().GetMoneyFraction(eng::Service<FightSetup>::Get().activeLevel);
}

// Adds at most one card; after the last line it only refreshes the screen.
void LevelMenu::ShowNextDialogue(bool playSound) {
  if (static_cast<std::size_t>(dialogueIndex) < DialogueLength()) {
    const DialogueStruct& line = (*metadata.dialogueList)[static_cast<std::size_t>(dialogueIndex)];
    eng::GameObject* card = eng::Instantiate(line.right ? cardR : cardL, dialogueWindow.Get());
    const int listed = ListedSuit();
    if (auto* dialogue = card ? card->GetComponent<DialogueCard>() : nullptr)
      dialogue->SetDialogue(line.Dressed(listed, eng::Service<LevelManager>::Get().GetSuitID(listed)));
    // Moves on even when no card could be made, which guarantees that the loop in ButtonPress
    // ends.
    ++dialogueIndex;
    if (playSound && dialogueAudio) dialogueAudio->Play();
    SetEnabled(true);
  }
  Refresh();
}

// One frame after a card is added the column has grown: scroll so the newest card shows.
void LevelMenu::Update() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
  // Switches itself off after one pass; left on, it would pull the view back each frame and the
  // player could not scroll up.
  SetEnabled(false);
}

// One press adds all the remaining cards. With three lines, Start shows one, the first press adds
// two and the second calls Go.
void LevelMenu::ButtonPress() {
  if (static_cast<std::size_t>(dialogueIndex) >= DialogueLength()) {
    Go();
    return;
  }
  while (static_cast<std::size_t>(dialogueIndex) < DialogueLength()) ShowNextDialogue(true);
}

void LevelMenu::Refresh() {
  const int fraction = MoneyFraction();
  if (goldText) goldText->text = std::to_string(metadata.goldReward / fraction);
  if (silverText) silverText->text = std::to_string(metadata.silverReward / fraction);
  // A negative weaponReward or an unknown id leaves weaponText as it was.
  if (metadata.weaponReward >= 0 && weaponText)
    if (const auto* weapon = eng::Service<WeaponManager>::Get().GetWeapon(metadata.weaponReward))
      weaponText->text = weapon->name;
  const DifficultyRating::Difficulty band = CurrentBand();
  if (difficultyText) {
    difficultyText->text = rating.Word(band);
    difficultyText->color = rating.Colour(band);
  }
  if (difficultyBar)
    if (auto* barImage = difficultyBar->GetComponent<eng::Image>()) barImage->color = rating.Colour(band);
  if (levelName) levelName->text = metadata.levelName;
  if (backgroundImage) backgroundImage->sprite = metadata.PreviewImage();
  // The opposite of the test in ButtonPress, so the label matches what the next press does.
  if (buttonText) buttonText->text = static_cast<std::size_t>(dialogueIndex) < DialogueLength() ? skipString : goString;
}

void LevelMenu::Go() {
  if (buttonText) buttonText->text = loadingString;
  if (goAudio) goAudio->Play();
  FightSetup* state = &eng::Service<FightSetup>::Get();
  const LevelManager::Level level = LevelOf(state->activeLevel);
  LevelFight::SetUpEnemy(*state, level);
  state->sides[0].suitId = eng::Service<Wallet>::Get().equippedSuitID;
  state->sides[0].weaponId = eng::Service<Wallet>::Get().equippedWeaponID;
  // Depends on the weaponId set just above, so the attack belongs to the weapon carried into the
  // fight.
  state->sides[0].damageFactor = PlayerAttack(state->sides[0].weaponId);
  // Fills the package that Start reset: GameOverFrame spawns one of the two objects, and
  // GameOverEarningsDisplay shows the gold, silver and weapon.
  GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  package.winObjectToSpawn = gameOverEarningsDisplay;
  package.lossObjectToSpawn = lossDialogueCard;
  package.hasCutscene = metadata.hasCutscene;
  package.cutsceneName = metadata.cutsceneName;
  // The same division as in Refresh, so the package holds the amounts the briefing showed.
  const int fraction = MoneyFraction();
  package.gold = metadata.goldReward / fraction;
  package.silver = metadata.silverReward / fraction;
  package.weapon = metadata.weaponReward;
  // Comes last, so the set-up and the package are complete before the arena loads.
  eng::LoadScene(LevelFight::Arena(level));
}

void LevelMenu::Reflect(eng::Fields& f) {
  f("dialogueWindow", dialogueWindow);
  f("goldText", goldText);
  f("silverText", silverText);
  f("weaponText", weaponText);
  f("difficultyText", difficultyText);
  f("difficultyBar", difficultyBar);
  f("buttonText", buttonText);
  f("levelName", levelName);
  f("backgroundImage", backgroundImage);
  f("enemyImage", enemyImage);
  f("dialogueAudio", dialogueAudio);
  f("goAudio", goAudio);
  f("skipString", skipString);
  f("goString", goString);
  f("loadingString", loadingString);
  rating.Reflect(f);
  f("cardL", cardL);
  f("cardR", cardR);
  f("lossDialogueCard", lossDialogueCard);
  f("gameOverEarningsDisplay", gameOverEarningsDisplay);
  f("scrollRect", scrollRect);
  f.State("dialogueIndex", dialogueIndex);
  f.State("difficultyPercentage", difficultyPercentage);
  // The cast picks the overload without a parameter, the one that plays the sound.
  f.Action("ShowNextDialogue", static_cast<void (LevelMenu::*)()>(&LevelMenu::ShowNextDialogue));
  f.Action("ButtonPress", &LevelMenu::ButtonPress);
}
