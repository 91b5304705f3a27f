#pragma once
#include <string>

/// One suit's saved state: whether the player owns it. Stored as a flag int under "S" id "O".
class SuitSave {
 public:
  static constexpr const char* OWNED_KEY = "O";

  int ID;
  bool owned = false;

  /// Reads its flag from the store.
  explicit SuitSave(int id) : ID(id) { Load(); }

  std::string Key() const;
  void Load();
  /// Writes its key; the next full save flushes it.
  void Save() const;
};
