#include "engine/platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

/// Closes the descriptor on every way out.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// Opened without blocking and checked through the open descriptor, so a FIFO never waits for
// a writer and a file swapped after a look is not the one read.
std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                             std::string& error, bool& refused) {
  refused = false;
  OpenFile open(file);
  struct stat info {};
  if (open.Fd() < 0 || ::fstat(open.Fd(), &info) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  refused = true;
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  refused = false;
  std::string text(static_cast<size_t>(info.st_size), '\0');
  size_t done = 0;
  while (done < text.size()) {
    ssize_t got = ::read(open.Fd(), text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;  // shrank while read
    done += static_cast<size_t>(got);
  }
  text.resize(done);
  return text;
}

}  // namespace eng
