/*
 * Holds an flock on a lock file in the folder through one descriptor, which moves between objects
 * so that a single one closes it.
 */
#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace eng {

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

bool FolderLock::Take(const std::filesystem::path& folder) {
  Release();
  // Not inherited by programs the game starts, which must not keep the folder locked.
  const int descriptor = ::open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return true;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    descriptor_ = descriptor;
    return true;
  }
  // errno is read before close, which may overwrite it. Only a lock held elsewhere refuses; after
  // other flock errors the call returns true with no lock held.
  const bool heldElsewhere = errno == EWOULDBLOCK;
  ::close(descriptor);
  return !heldElsewhere;
}

void FolderLock::Release() {
  if (descriptor_ < 0) return;
  ::close(descriptor_);  // closing drops the lock
  descriptor_ = -1;
}

}  // namespace eng
