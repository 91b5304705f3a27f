#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/prefs/PrefsStatus.h"
#include "progression/DailyBattleSave.h"
#include "progression/SuitSave.h"
#include "progression/WeaponSave.h"

namespace eng {
class Prefs;
}

/// Everything that survives a restart: currencies (held in the Wallet), campaign progress, weapon
/// levels, owned suits, equipped items, settings, the last free gift and the daily battle.
/// Values live in memory; Save and SaveExt write them to the preferences store and are the only
/// places that flush it, each in one transaction, so a crash keeps the previous whole save.
class SaveGame : public eng::Component {
  TB_COMPONENT(SaveGame)

 public:
  /// The weapon every player owns from the start.
  static constexpr int STARTING_WEAPON = 0;
  static constexpr const char* GOLD_KEY = "g";
  static constexpr const char* SILVER_KEY = "s";
  static constexpr const char* WEAPON_KEY = "W";
  static constexpr const char* SUIT_KEY = "S";
  static constexpr const char* EQUIPPED_KEY = "eq";
  static constexpr const char* NORMAL_LEVEL_KEY = "nL";
  static constexpr const char* HARDCORE_LEVEL_KEY = "hL";
  static constexpr const char* VOLUME_KEY = "v";
  static constexpr const char* MUSIC_KEY = "m";
  static constexpr const char* ADS_KEY = "Aa";
  static constexpr const char* HARDCORE_KEY = "h";
  static constexpr const char* REWARD_TIME_KEY = "Rt";
  static constexpr const char* TUTORIAL_KEY = "tu";
  /// Flags are stored as ints: FALSE_INT for false, FALSE_INT + 1 for true; anything else reads true.
  static constexpr int FALSE_INT = 0;
  /// Clearing this normal level opens the hardcore chain.
  static constexpr int HARDCORE_UNLOCK_LEVEL = 50;

  std::deque<WeaponSave> weaponSaves;  // in order of first lookup; records never move
  std::deque<SuitSave> suitSaves;
  int currentLevel = 0;          // highest normal level cleared
  int currentHardcoreLevel = 0;  // lowest (most negative) hardcore level cleared
  int maxLevel = 50;             // number of normal campaign levels; not saved
  int chapterNumber = 0;         // level-select page; not saved
  bool hardcore = false;
  bool music = true;
  bool adsOn = true;
  std::int64_t lastRewardTime = 0;  // tick count of the last free gift
  bool tutorial = true;
  DailyBattleSave dailyBattleSave;
  eng::TemplateRef problemNotice;  ///< a SaveNotice card that tells the player the store failed

  bool HardcoreUnlocked() const { return currentLevel >= HARDCORE_UNLOCK_LEVEL; }

  void Load();
  void LoadExt();
  /// Writes currencies, levels, every cached weapon and suit record, the ads flag, the gift time
  /// and the daily battle, then flushes.
  eng::PrefsStatus Save();
  /// Writes equipped items, volume, hardcore row, music and tutorial, then flushes.
  eng::PrefsStatus SaveExt();
  /// Save and SaveExt in one write, for changes that must reach the file together.
  eng::PrefsStatus SaveBoth();

  /// The cached record, or a new one read from the store and kept for the rest of the run.
  WeaponSave& GetWeaponSave(int ID);
  SuitSave& GetSuitSave(int ID);

  /// The running engine's preferences store.
  static eng::Prefs& Store();
  static bool ReadFlag(const std::string& key, bool absent);
  static void WriteFlag(const std::string& key, bool value);
  /// A tick count kept as decimal text. Text that is not a tick count reads as 0, with a message.
  static std::int64_t ReadTicks(const std::string& key);
  static void WriteTicks(const std::string& key, std::int64_t ticks);

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
  void ShowProblem(const std::string& message);
  void WriteSaveKeys();
  void WriteExtKeys();
};
