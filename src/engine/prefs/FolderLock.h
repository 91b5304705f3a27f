#pragma once
#include <filesystem>

namespace eng {

/// An exclusive lock on a save folder for as long as it is held, so that two copies of the game
/// on one machine never write one save over each other (each would keep its own balance).
/// Released when the process ends, however it ends.
class FolderLock {
 public:
  static constexpr const char* FILE_NAME = "tiltblade.lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Takes the folder's lock; false when another process (or another store of this one) holds
  /// it. A folder that takes no lock file is not locked and not refused: opening the store there
  /// fails with its own reason.
  bool Take(const std::filesystem::path& folder);
  void Release();

 private:
  int descriptor_ = -1;
};

}  // namespace eng
