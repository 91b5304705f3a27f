/*
 * Draws a random suit or weapon from the box chosen in FightSetup, records it with the payment,
 * then plays the reveal and returns to the previous scene. Start settles the outcome at once:
 * GetRewards sets isSuit and id, and Save works out the ownership flags from them. What follows is
 * only display: a shake, a delayed StartAnimation, then Update driving the opening until Back is
 * due. The phase field tells Update which of the two motions to run.
 */
#include "menus/BoxOpener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/FightSetup.h"
#include "match/Shaker.h"
#include "menus/TopBar.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(BoxOpener);

namespace {

using Rarity = WeaponManager::Rarity;
using BoxRarity = BoxOpener::BoxRarity;

constexpr float PI = 3.14159265f;
constexpr float BURST_TURN_SPEED = 40;  // degrees per second

// A stored number outside the known kinds counts as no box, so the index into the odds and costs
// stays in range.
BoxRarity ChosenBox() {
  const int kind = eng::Service<FightSetup>::Get().boxRarity;
  return kind >= 0 && kind < BoxOpener::BOX_KINDS ? static_cast<BoxRarity>(kind) : BoxRarity::none;
}

std::size_t Index(BoxRarity kind) { return static_cast<std::size_t>(kind); }

// A list too short for this kind gives an empty sprite instead of reading past its end.
eng::SpriteRef SpriteOf(const std::vector<eng::SpriteRef>& sprites, BoxRarity kind) {
  return Index(kind) < sprites.size() ? sprites[Index(kind)] : eng::SpriteRef{};
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text, eng::Color colour = {1, 1, 1, 1}) {
  if (!label) return;
  label->text = text;
  label->color = colour;
}

}  // namespace

void BoxOpener::Reflect(eng::Fields& f) {
  f("lastSceneName", lastSceneName);
  f("boxImage", boxImage);
  f("cardImage", cardImage);
  f("cardText", cardText);
  f("topBar", topBar);
  f("boxShaker", boxShaker);
  f("nameText", nameText);
  f("rarityText", rarityText);
  f("burst", burst);
  f("shakeTime", shakeTime);
  f("originalYPos", originalYPos);
  f("originalScale", originalScale);
  f("finalYPos", finalYPos);
  f("finalScale", finalScale);
  f("animationTime", animationTime);
  f("backTime", backTime);
  f("alreadyOwnedText", alreadyOwnedText);
  f("newText", newText);
  f("upgradedText", upgradedText);
  f("unopenedSprites", unopenedSprites);
  f("openedSprites", openedSprites);
  f("openSound", openSound);
  f("suit", suit);
  f("common", common);
  f("rare", rare);
  f("epic", epic);
  f("legendary", legendary);
  f("suitString", suitString);
  f("commonString", commonString);
  f("rareString", rareString);
  f("epicString", epicString);
  f("legendaryString", legendaryString);
  f.State("isSuit", isSuit);
  f.State("id", id);
  f.State("alreadyOwned", alreadyOwned);
  f.State("upgraded", upgraded);
  f.State("timer", timer);
  f.Action("StartAnimation", &BoxOpener::StartAnimation);
  f.Action("Back", &BoxOpener::Back);
}

std::string BoxOpener::GetWeaponRarityString(Rarity rarity) const {
  switch (rarity) {
    case Rarity::common: return commonString;
    case Rarity::rare: return rareString;
    case Rarity::epic: return epicString;
    case Rarity::legendary: return legendaryString;
    default: return "";
  }
}

eng::Color BoxOpener::GetWeaponRarityColour(Rarity rarity) const {
  switch (rarity) {
    case Rarity::common: return common;
    case Rarity::rare: return rare;
    case Rarity::epic: return epic;
    case Rarity::legendary: return legendary;
    default: return {0, 0, 0, 0};
  }
}

void BoxOpener::Start() {
  // Update stays off until ChangeGraphics has set up the shaking phase.
  SetEnabled(false);
  const BoxRarity kind = ChosenBox();
  if (kind == BoxRarity::none) {
    eng::LoadScene(lastSceneName);
    return;
  }
  if (!GetRewards(kind)) {  // nothing to give: nothing is paid
    Back();
    return;
  }
  Save(kind);
  ChangeGraphics(kind);
}

// Category 0 is the suits and 1 to 4 are the weapon rarities, shifted by one: category 2 becomes
// Rarity 1. This relies on Rarity counting from 0 in the order common, rare, epic; anything after
// that falls to legendary.
std::vector<int> BoxOpener::Pool(int category) const {
  if (category == 0) return eng::Service<SuitManager>::Get().AllIDs();
  const WeaponManager& weapons = eng::Service<WeaponManager>::Get();
  switch (static_cast<Rarity>(category - 1)) {
    case Rarity::common: return weapons.CommonIDs();
    case Rarity::rare: return weapons.RareIDs();
    case Rarity::epic: return weapons.EpicIDs();
    default: return weapons.LegendaryIDs();
  }
}

bool BoxOpener::GetRewards(BoxRarity kind) {
  const Probability& row = probabilities.at(Index(kind));
  const float weights[] = {row.suit, row.common, row.rare, row.epic};
  // The weights need not add up to 100, as r is drawn from their own total. With suit 10, common
  // 50, rare 25, epic 10 and legendary 5, an r of 70 passes the sums 10 and 60 and stops at 85,
  // which is rare.
  const float r = eng::Random::Range(0.0f, row.suit + row.common + row.rare + row.epic + row.legendary);
  int category = 4;  // legendary unless an earlier running sum passes r
  float runningSum = 0;
  for (int i = 0; i < 4; ++i) {
    runningSum += weights[i];
    // The comparison is strict so that a suit weight of 0 is not picked even when r is 0.
    if (runningSum > r) {
      category = i;
      break;
    }
  }
  isSuit = category == 0;
  const std::vector<int> pool = Pool(category);
  if (pool.empty()) {
    eng::LogError(std::string("The reward box has nothing to give: the catalogue holds no ") +
                  (isSuit ? suitString : GetWeaponRarityString(static_cast<Rarity>(category - 1))));
    return false;
  }
  id = GetRandom(pool);
  return true;
}

// Needs isSuit and id from GetRewards. The reward is recorded before any animation starts, so the
// reveal has no part in whether the player gets it.
void BoxOpener::Save(BoxRarity kind) {
  SaveGame* save = &eng::Service<SaveGame>::Get();
  alreadyOwned = false;
  upgraded = false;
  if (isSuit) {
    SuitSave& suitSave = save->GetSuitSave(id);
    alreadyOwned = suitSave.owned;
    suitSave.owned = true;
  } else {
    WeaponSave& weaponSave = save->GetWeaponSave(id);
    // Level 0 means the weapon is not owned yet. A first copy sets level 1, and a further copy
    // raises the level by one until maxLevel, where it stays and only alreadyOwned is set.
    if (weaponSave.level == 0) {
      weaponSave.level = 1;
    } else {
      alreadyOwned = true;
      if (weaponSave.level < WeaponManager::maxLevel) {
        ++weaponSave.level;
        upgraded = true;
      }
      newLevel = weaponSave.level;
    }
  }
  Wallet& wallet = eng::Service<Wallet>::Get();
  // Kept from before the cost comes off, because the top bar is handed the old amount.
  const int goldBefore = wallet.gold;
  wallet.gold -= costs[Index(kind)];
  save->Save();
  if (topBar) topBar->Animate(goldBefore, wallet.silver);
}

void BoxOpener::ChangeGraphics(BoxRarity kind) {
  if (boxImage) boxImage->sprite = SpriteOf(unopenedSprites, kind);
  if (cardImage) {
    const auto* suitInfo = isSuit ? eng::Service<SuitManager>::Get().GetSuit(id) : nullptr;
    const auto* weaponInfo = isSuit ? nullptr : eng::Service<WeaponManager>::Get().GetWeapon(id);
    cardImage->sprite = suitInfo ? suitInfo->Image() : weaponInfo ? weaponInfo->Card() : eng::SpriteRef{};
    // The card starts fully transparent and at zero size; Update brings both up together.
    cardImage->color = {1, 1, 1, 0};
    if (auto* card = cardImage->GetComponent<eng::RectTransform>()) card->SetScale({0, 0});
  }
  if (burst) burst->gameObject().SetActive(false);
  if (boxShaker) boxShaker->Shake(20, 20, 400, shakeTime, 0.1f);
  phase = Phase::shaking;
  SetEnabled(true);  // the box follows its shaker
  Invoke([this] { StartAnimation(); }, shakeTime);
}

// A weapon raised from level 3 to 4 reads upgradedText followed by 4. Suits never set upgraded, so
// a repeated suit gets alreadyOwnedText, as does a weapon already at maxLevel.
std::string BoxOpener::CardLabel() const {
  if (alreadyOwned && upgraded) return upgradedText + std::to_string(newLevel);
  return alreadyOwned ? alreadyOwnedText : newText;
}

void BoxOpener::ShowRewardName() {
  if (isSuit) {
    const auto* info = eng::Service<SuitManager>::Get().GetSuit(id);
    SetText(nameText, info ? info->name : "");
    SetText(rarityText, suitString, suit);
    return;
  }
  const auto* info = eng::Service<WeaponManager>::Get().GetWeapon(id);
  // A weapon missing from the catalogue gets Rarity::max, which has no case of its own in the two
  // rarity lookups, so its rarity colour is fully transparent.
  const Rarity rarity = info ? info->rarity : Rarity::max;
  SetText(nameText, info ? info->name : "");
  SetText(rarityText, GetWeaponRarityString(rarity), GetWeaponRarityColour(rarity));
}

void BoxOpener::StartAnimation() {
  // Read again from the set-up, which must therefore keep the choice until Back clears it.
  const BoxRarity kind = ChosenBox();
  if (boxImage) boxImage->sprite = SpriteOf(openedSprites, kind);
  if (eng::RectTransform* box = BoxRect()) box->sizeDelta.y *= 2;  // the opened box shows its lid too
  // Puts the box back at its starting height and scale, undoing the last vertical shake offset
  // before the rise begins.
  PlaceBox(0);
  SetText(cardText, CardLabel());
  ShowRewardName();
  if (burst) burst->gameObject().SetActive(true);
  if (openSound) openSound->Play();
  timer = 0;
  phase = Phase::opening;
  SetEnabled(true);
}

eng::RectTransform* BoxOpener::BoxRect() const {
  return boxImage ? boxImage->GetComponent<eng::RectTransform>() : nullptr;
}

// Places the box between its original (t = 0) and final (t = 1) height and scale. Going from 100
// to 300, t = 0.5 gives an anchored y of -200.
void BoxOpener::PlaceBox(float t) {
  eng::RectTransform* box = BoxRect();
  if (box == nullptr) return;
  // Layout y grows downwards; the box's places are measured upwards.
  box->anchoredPosition.y = -eng::Lerp(originalYPos, finalYPos, t);
  const float scale = eng::Lerp(originalScale, finalScale, t);
  box->SetScale({scale, scale});
}

void BoxOpener::Update() {
  if (phase == Phase::shaking) {
    if (eng::RectTransform* box = BoxRect(); box && boxShaker) {
      const eng::Vec3 offset = boxShaker->transform().LocalPosition();
      // The shaker's offset is measured upwards too, so it is subtracted: a place of 50 and an
      // offset of 8 give -58, which is 58 up.
      box->anchoredPosition = {offset.x, -originalYPos - offset.y};
    }
    return;
  }
  if (phase != Phase::opening) return;
  // Noted before the timer moves, so that only the frame that reaches the end schedules Back;
  // later frames find the timer already full.
  const bool wasDone = timer >= animationTime;
  timer = std::min(timer + eng::Time::DeltaTime(), animationTime);
  const float t = animationTime > 0 ? eng::Clamp01(timer / animationTime) : 1.0f;
  PlaceBox(t);
  if (cardImage) {
    cardImage->color = {1, 1, 1, t};
    // The card grows from nothing while it turns over once about its upright axis.
    if (auto* card = cardImage->GetComponent<eng::RectTransform>()) {
      // The width follows the cosine while the height grows evenly: at t = 0.5 the card is edge-on
      // with width 0, and at t = 0.75 it is about 0.53 wide and 0.75 high.
      card->SetScale({t * std::abs(std::cos((1 - t) * PI)), t});
    }
  }
  if (burst) {
    burst->color.a = t;
    if (auto* rays = burst->GetComponent<eng::RectTransform>()) rays->SetScale({t, t});
    // Turns by elapsed time and not by t, so the rays keep spinning after the opening has
    // finished, while the reward stays on view.
    burst->transform().SetLocalRotation(burst->transform().LocalRotation() + BURST_TURN_SPEED * eng::Time::DeltaTime());
  }
  if (!wasDone && timer >= animationTime) Invoke([this] { Back(); }, backTime);
}

void BoxOpener::Back() {
  // Cleared before leaving, or this scene would find the same box still chosen the next time it
  // starts.
  eng::Service<FightSetup>::Get().boxRarity = static_cast<int>(BoxRarity::none);
  eng::LoadScene(lastSceneName);
}
