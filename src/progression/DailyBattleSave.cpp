/*
 * Keeps the daily battle record in memory and moves it to and from the save store. Load fills the
 * fields, Set changes them after a win, and Save writes them back, so a win recorded by Set is
 * lost unless Save follows. Set takes the win's time from WinTime, judges the streak against the
 * previous win, and then replaces both the draws and the time.
 */
#include "progression/DailyBattleSave.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/UtcClock.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Prefs.h"
#include "progression/Saturating.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "progression/TimedReward.h"
#include "progression/WeaponManager.h"

namespace {

// Player 1 gives "Dnbwp1" and player 2 "Dnbwp2"; changing the form would orphan values already
// saved.
std::string WeaponKey(int player) {
  return DailyBattleSave::NEXT_DAILY_BATTLE_WEAPON_KEY + std::string("p") + std::to_string(player);
}

int RandomWeaponId(const WeaponManager& weapons) {
  const auto drawn = weapons.RandomUnlockableWeapon();
  return drawn ? drawn->identifier : -1;
}

}  // namespace

DailyBattleSave::NextBattle DailyBattleSave::Draw() {
  const WeaponManager& weapons = eng::Service<WeaponManager>::Get();
  NextBattle next{};
  next.p1Weapon = RandomWeaponId(weapons);
  next.p2Weapon = RandomWeaponId(weapons);
  const auto suit = eng::Service<SuitManager>::Get().RandomSuit();
  next.p2Suit = suit ? suit->identifier : -1;
  return next;
}

void DailyBattleSave::Load() {
  eng::Prefs& store = SaveGame::Store();
  const NextBattle drawn = Draw();
  lastTime = SaveGame::ReadTicks(DAILY_BATTLE_TIME_KEY);
  streak = store.GetInt(DAILY_BATTLE_STREAK_KEY, 0);
  p1NextWeapon = store.GetInt(WeaponKey(1), drawn.p1Weapon);
  p2NextWeapon = store.GetInt(WeaponKey(2), drawn.p2Weapon);
  p2NextSuit = store.GetInt(NEXT_DAILY_BATTLE_SUIT_KEY, drawn.p2Suit);
}

void DailyBattleSave::Save() const {
  eng::Prefs& store = SaveGame::Store();
  SaveGame::WriteTicks(DAILY_BATTLE_TIME_KEY, lastTime);
  store.SetInt(DAILY_BATTLE_STREAK_KEY, streak);
  store.SetInt(WeaponKey(1), p1NextWeapon);
  store.SetInt(WeaponKey(2), p2NextWeapon);
  store.SetInt(NEXT_DAILY_BATTLE_SUIT_KEY, p2NextSuit);
}

std::int64_t DailyBattleSave::WinTime(std::int64_t last) {
  if (eng::Reachability::Query() != eng::NetworkReachability::notReachable) {
    const auto networkTime = TimedReward::GetNetworkTime();
    if (networkTime) return networkTime.Value();
    eng::LogWarning("The daily battle win is timed by the device clock: network time failed (" +
                    networkTime.Error().message + ")");
  }
  // With the last win at hour 100 and the device clock at hour 90, the win counts at hour 118;
  // with the clock at hour 130 it counts at 130.
  return std::max(eng::UtcClock::NowTicks(), last + waitTimeHours * eng::UtcClock::TICKS_PER_HOUR);
}

void DailyBattleSave::Set() {
  // The previous win's time is needed for both the waiting time and the streak, so lastTime is
  // replaced only at the end.
  const std::int64_t last = lastTime;
  const std::int64_t now = WinTime(last);
  // Compared in ticks, so 36 hours and one tick already counts as too late.
  if (now - last > resetTimeHours * eng::UtcClock::TICKS_PER_HOUR) streak = startingStreak;
  // The reset comes first, so a late win starts a new streak at 1: from a streak of 4, a win 30
  // hours later gives 5, and one 40 hours later gives 1.
  streak = SaturatingAdd(streak, 1);
  const NextBattle next = Draw();
  p1NextWeapon = next.p1Weapon;
  p2NextWeapon = next.p2Weapon;
  p2NextSuit = next.p2Suit;
  lastTime = now;
}
