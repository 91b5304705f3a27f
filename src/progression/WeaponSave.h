#pragma once
#include <string>

/// One weapon's saved state: its upgrade level, 0 when not owned. Stored under "W" id "L".
class WeaponSave {
 public:
  static constexpr const char* LEVEL_KEY = "L";

  int ID;
  int level = 0;

  /// Reads its level from the store.
  explicit WeaponSave(int id) : ID(id) { Load(); }

  bool Owned() const { return level > 0; }
  std::string Key() const;
  void Load();
  /// Writes its key; the next full save flushes it.
  void Save() const;
};
