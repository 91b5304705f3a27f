/*
 * Runs the wait for the next daily battle and sets the fight up once it is open. Start requests
 * the network time or, offline, uses the device clock; Update polls the request until Begin can
 * fix the start time, settle the streak and pick the reward row. From then on Remaining drives the
 * countdown text, and ButtonPress tests it again before LoadLevel fills FightSetup and FightResult
 * and loads an arena. The last win and the streak live in the save, reached through Daily.
 */
#include "menus/DailyBattleMenu.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "menus/DailyBattleElement.h"
#include "progression/LevelManager.h"
#include "progression/SaveGame.h"
#include "progression/TickCountField.h"
#include "progression/TimeServerSettings.h"
#include "progression/TimedReward.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(DailyBattleMenu);

namespace {

using eng::UtcClock;

constexpr std::int64_t WAIT_TICKS = DailyBattleSave::waitTimeHours * UtcClock::TICKS_PER_HOUR;
constexpr std::int64_t RESET_TICKS = DailyBattleSave::resetTimeHours * UtcClock::TICKS_PER_HOUR;
constexpr float AI_REACTION_TIME = 0.2f;  // s

DailyBattleSave& Daily() { return eng::Service<SaveGame>::Get().dailyBattleSave; }

std::int64_t LastWin() { return Daily().lastTime; }

bool NetworkReachable() { return eng::Reachability::Query() != eng::NetworkReachability::notReachable; }

}  // namespace

void DailyBattleMenu::Reflect(eng::Fields& f) {
  f("elements", elements);
  f("enemyHealth", enemyHealth);
  f("goButtonText", goButtonText);
  f("goText", goText);
  f("loadingText", loadingText);
  f("goldText", goldText);
  f("silverText", silverText);
  f("streakText", streakText);
  f("streakString", streakString);
  f("errorPopup", errorPopup);
  f("sceneNames", sceneNames);
  f("winObject", winObject);
  f("loseObject", loseObject);
  f.State("startTime", startTime);
  f.State("gold", gold);
  f.State("silver", silver);
  f.State("countdown", countdown);
  f.Action("ButtonPress", &DailyBattleMenu::ButtonPress);
}

// Tests the saved win against the device clock alone, so it can differ from the menu's own
// countdown, which may run on network time.
bool DailyBattleMenu::IsReady() { return LastWin() + WAIT_TICKS - UtcClock::NowTicks() <= 0; }

std::string DailyBattleMenu::DisplayText(std::int64_t ticks) { return TimedReward::HoursMinutesSeconds(ticks); }

void DailyBattleMenu::Start() {
  ShowOnButton(loadingText);
  // The network time comes from a worker, so the menu never freezes while it waits.
  if (NetworkReachable()) timeRequest.Start(TimeServerSettings::Current());
  else Begin(UtcClock::NowTicks());
}

void DailyBattleMenu::Begin(std::int64_t now) {
  startTime = now;
  startRealTime = eng::Time::RealtimeSinceStartup();
  // Both flags must be set before the Update call below: with timeKnown still false, Update would
  // poll the request again instead of showing the countdown.
  timeKnown = true;
  countdown = true;
  // The reset comes before the streak is read below, so a lapsed streak shows as 0 and lights the
  // first row.
  if (LastWin() + RESET_TICKS - now <= 0) Daily().streak = 0;  // saved with the next save
  Update();
  const int streak = Daily().streak;
  if (streakText) streakText->text = streakString + std::to_string(streak);
  if (elements.empty()) return;
  // With 5 rows, streak 2 picks row 2 and streak 7 is held at row 4. The empty list has already
  // returned, since clamp needs an upper bound of at least 0.
  const auto index = static_cast<std::size_t>(std::clamp(streak, 0, static_cast<int>(elements.size()) - 1));
  DailyBattleElement* element = elements[index].Get();
  if (element == nullptr) return;
  gold = element->goldReward;
  silver = element->silverReward;
  element->Highlight();
  if (goldText) goldText->text = std::to_string(gold);
  if (silverText) silverText->text = std::to_string(silver);
}

std::int64_t DailyBattleMenu::Remaining() const {
  const double seconds = eng::Time::RealtimeSinceStartup() - startRealTime;
  // The device clock is not read again here, so changing it while the menu is open does not move
  // the countdown. Opened 90 s before the battle and read 30 s later, this gives 60 s in ticks;
  // zero or less means open.
  return LastWin() + WAIT_TICKS - (startTime + static_cast<std::int64_t>(seconds * UtcClock::TICKS_PER_SECOND));
}

void DailyBattleMenu::ShowOnButton(const std::string& text) {
  if (goButtonText) goButtonText->text = text;
}

void DailyBattleMenu::Update() {
  if (!timeKnown) {
    auto answer = timeRequest.Take();
    if (!answer) return;
    if (!answer->Ok()) eng::LogWarning("The daily battle uses the device clock: " + answer->Error().message);
    Begin(answer->Ok() ? answer->Value() : UtcClock::NowTicks());
    return;
  }
  if (!countdown) return;
  const std::int64_t remaining = Remaining();
  if (remaining <= 0) {
    countdown = false;
    ShowOnButton(goText);
  } else {
    ShowOnButton(DisplayText(remaining));
  }
}

void DailyBattleMenu::ButtonPress() {
  if (!timeKnown) return;  // still finding out what time it is
  // Stops Update from overwriting the loading text on the following frames.
  countdown = false;
  ShowOnButton(loadingText);
  // LoadLevel relies on the arena check, as it indexes the list without testing for an empty one.
  if (NetworkReachable() && Remaining() <= 0 && !AvailableScenes().empty()) {
    LoadLevel();
    return;
  }
  countdown = true;  // the next frame shows the countdown or "Go!" again
  eng::Instantiate(errorPopup, &gameObject());
}

std::vector<std::string> DailyBattleMenu::AvailableScenes() const {
  std::vector<std::string> available;
  const eng::Content& content = eng::Engine::Current().content();
  for (const std::string& name : sceneNames) {
    if (std::filesystem::exists(content.ScenePath(name))) available.push_back(name);
  }
  return available;
}

void DailyBattleMenu::LoadLevel() {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  const DailyBattleSave* daily = &Daily();
  // Scales the player's health as it stands in the set-up: 100 with enemyHealth 1.5 gives the
  // enemy 150.
  state->sides[1].health = state->sides[0].health * enemyHealth;
  state->sides[0].weaponId = daily->p1NextWeapon;
  state->sides[1].weaponId = daily->p2NextWeapon;
  state->sides[0].suitId = eng::Service<Wallet>::Get().equippedSuitID;
  state->sides[1].suitId = eng::Service<LevelManager>::Get().GetSuitID(daily->p2NextSuit);
  // Carries the figures Begin took from the lit row; gold and silver are 0 if it found no row.
  GameOverPackage package;
  package.gold = gold;
  package.silver = silver;
  package.weapon = -1;
  package.winObjectToSpawn = winObject;
  package.lossObjectToSpawn = loseObject;
  package.isDailyBattle = true;
  eng::Service<FightResult>::Get().gameOverPackage = package;
  state->activeLevel = 0;
  state->sides[0].controller = ControllerKind::p1NinjaController;
  state->sides[1].controller = ControllerKind::advancedAIController;
  state->sides[1].aiReactionTime = AI_REACTION_TIME;
  state->sides[0].damageFactor = 1;
  state->sides[1].damageFactor = 1;
  const std::vector<std::string> scenes = AvailableScenes();
  eng::LoadScene(scenes[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(scenes.size())))]);
}
