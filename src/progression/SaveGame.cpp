/*
 * Keeps progress in memory and moves it between the preferences store, the Wallet and the cached
 * weapon and suit records. Start loads first, then applies what the player owns from the
 * beginning, and saves the result. Later changes wait in memory until Save, SaveExt or SaveBoth;
 * these share two key writers and flush once per call. Weapon and suit records join the cache at
 * their first lookup, and Save writes the ones it finds there. Loading and saving both need the
 * Wallet service, since currencies and equipped items live in it.
 */
#include "progression/SaveGame.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveNotice.h"
#include "progression/TickCountField.h"
#include "progression/Wallet.h"
#include "progression/WeaponUnlocks.h"

TB_REGISTER_COMPONENT(SaveGame);

namespace {

// The prefixes keep the two equipped keys apart: "Seq" for the suit and "Weq" for the weapon.
const std::string SUIT_EQUIPPED_KEY = std::string(SaveGame::SUIT_KEY) + SaveGame::EQUIPPED_KEY;
const std::string WEAPON_EQUIPPED_KEY = std::string(SaveGame::WEAPON_KEY) + SaveGame::EQUIPPED_KEY;
/// 31 December 9999, 23:59:59.9999999: the last tick of the calendar.
constexpr std::int64_t LAST_TICK = 3'155'378'975'999'999'999;

/// The cached record with that id, or a new one that loads itself and stays cached.
template <class Record>
Record& FindOrLoad(std::deque<Record>& records, int id) {
  // Adding at the end of a deque leaves references to its elements valid, so a caller may hold one
  // record while another is looked up. A vector could move the records and break that.
  const auto found = std::ranges::find(records, id, &Record::ID);
  return found != records.end() ? *found : records.emplace_back(id);
}

}  // namespace

void SaveGame::Reflect(eng::Fields& f) {
  f("problemNotice", problemNotice);
  f.State("currentLevel", currentLevel);
  f.State("currentHardcoreLevel", currentHardcoreLevel);
  f.State("maxLevel", maxLevel);
  f.State("chapterNumber", chapterNumber);
  f.State("hardcore", hardcore);
  f.State("music", music);
  f.State("adsOn", adsOn);
  f.State("lastRewardTime", lastRewardTime);
  f.State("tutorial", tutorial);
  f.State("dailyBattleLastTime", dailyBattleSave.lastTime);
  f.State("dailyBattleStreak", dailyBattleSave.streak);
}

void SaveGame::Awake() {
  // Connects only when the claim succeeds, so a rejected second copy does not show another card
  // for the same problem.
  if (eng::ClaimService(*this, true)) Store().problemFound.Connect(*this, [this](std::string m) { ShowProblem(m); });
}

// The player hears of every store problem on screen, not only in the log; the game plays on.
void SaveGame::ShowProblem(const std::string& message) {
  if (problemNotice.Empty()) return;
  eng::GameObject* card = eng::Instantiate(problemNotice);
  if (auto* notice = card ? card->GetComponent<SaveNotice>() : nullptr) notice->Show(message);
}

void SaveGame::Start() {
  // Must come before the Save below, which would otherwise write the initial values of the fields
  // and the Wallet over the stored ones.
  Load();
  SetEnabled(false);
  WeaponSave& firstWeapon = GetWeaponSave(STARTING_WEAPON);
  // Only lifts a level that is too low: 0 becomes 1, while 4 stays 4.
  firstWeapon.level = std::max(firstWeapon.level, 1);
  GetSuitSave(0).owned = true;
  GetSuitSave(1).owned = true;
  // A goal reached before its weapon was offered pays now.
  if (const WeaponUnlocks* unlocks = eng::Service<WeaponUnlocks>::Find()) unlocks->GrantReached(*this);
  Save();
}

eng::Prefs& SaveGame::Store() { return eng::Engine::Current().prefs(); }

bool SaveGame::ReadFlag(const std::string& key, bool absent) {
  // The default takes its stored form first, so a missing key passes the same comparison as a
  // present one: with absent true it reads as 1, which differs from 0 and gives true.
  return Store().GetInt(key, absent ? FALSE_INT + 1 : FALSE_INT) != FALSE_INT;
}

void SaveGame::WriteFlag(const std::string& key, bool value) { Store().SetInt(key, value ? FALSE_INT + 1 : FALSE_INT); }

std::int64_t SaveGame::ReadTicks(const std::string& key) {
  const std::string text = Store().GetString(key, "0");
  std::int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // The whole text must be one number in range. "12x" parses as 12 but stops before the x, "-5"
  // parses but is negative, and an empty or overflowing text sets the error; all of them end in
  // the warning and 0.
  if (error == std::errc{} && stop == end && ticks >= 0 && ticks <= LAST_TICK) return ticks;
  eng::LogWarning("The saved time \"" + key + "\" holds \"" + text + "\", which is not a tick count; it reads as 0");
  return 0;
}

void SaveGame::WriteTicks(const std::string& key, std::int64_t ticks) { Store().SetString(key, std::to_string(ticks)); }

// Reads both halves of the save, the second through LoadExt. Weapon and suit records already in
// the cache are not read again.
void SaveGame::Load() {
  eng::Prefs& store = Store();
  Wallet& wallet = eng::Service<Wallet>::Get();
  wallet.gold = store.GetInt(GOLD_KEY, 0);
  wallet.silver = store.GetInt(SILVER_KEY, 0);
  currentLevel = store.GetInt(NORMAL_LEVEL_KEY, 0);
  currentHardcoreLevel = store.GetInt(HARDCORE_LEVEL_KEY, 0);
  lastRewardTime = ReadTicks(REWARD_TIME_KEY);
  adsOn = ReadFlag(ADS_KEY, true);
  dailyBattleSave.Load();
  LoadExt();
}

void SaveGame::LoadExt() {
  eng::Prefs& store = Store();
  Wallet& wallet = eng::Service<Wallet>::Get();
  wallet.equippedSuitID = store.GetInt(SUIT_EQUIPPED_KEY, 0);
  wallet.equippedWeaponID = store.GetInt(WEAPON_EQUIPPED_KEY, 0);
  music = ReadFlag(MUSIC_KEY, true);
  hardcore = ReadFlag(HARDCORE_KEY, false);
  eng::Audio::SetMasterVolume(store.GetFloat(VOLUME_KEY, 1));
  tutorial = ReadFlag(TUTORIAL_KEY, true);
}

eng::PrefsStatus SaveGame::Save() {
  WriteSaveKeys();
  return Store().Flush();
}

eng::PrefsStatus SaveGame::SaveExt() {
  WriteExtKeys();
  return Store().Flush();
}

eng::PrefsStatus SaveGame::SaveBoth() {
  // Both groups are written before the single flush. Calling Save and then SaveExt would flush
  // twice, and a crash in between could keep one half without the other.
  WriteSaveKeys();
  WriteExtKeys();
  return Store().Flush();
}

void SaveGame::WriteSaveKeys() {
  eng::Prefs& store = Store();
  const Wallet& wallet = eng::Service<Wallet>::Get();
  store.SetInt(GOLD_KEY, wallet.gold);
  store.SetInt(SILVER_KEY, wallet.silver);
  store.SetInt(NORMAL_LEVEL_KEY, currentLevel);
  store.SetInt(HARDCORE_LEVEL_KEY, currentHardcoreLevel);
  // A record that was not looked up is missing from these caches, so its stored value stays as it
  // is.
  for (const WeaponSave& weapon : weaponSaves) weapon.Save();
  for (const SuitSave& suit : suitSaves) suit.Save();
  WriteFlag(ADS_KEY, adsOn);
  WriteTicks(REWARD_TIME_KEY, lastRewardTime);
  dailyBattleSave.Save();
}

void SaveGame::WriteExtKeys() {
  eng::Prefs& store = Store();
  const Wallet& wallet = eng::Service<Wallet>::Get();
  store.SetInt(SUIT_EQUIPPED_KEY, wallet.equippedSuitID);
  store.SetInt(WEAPON_EQUIPPED_KEY, wallet.equippedWeaponID);
  // The volume has no field here: LoadExt hands it to the audio engine, and this line reads it
  // back from there.
  store.SetFloat(VOLUME_KEY, eng::Audio::MasterVolume());
  WriteFlag(HARDCORE_KEY, hardcore);
  WriteFlag(MUSIC_KEY, music);
  WriteFlag(TUTORIAL_KEY, tutorial);
}

WeaponSave& SaveGame::GetWeaponSave(int ID) { return FindOrLoad(weaponSaves, ID); }

SuitSave& SaveGame::GetSuitSave(int ID) { return FindOrLoad(suitSaves, ID); }
