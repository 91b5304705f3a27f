#pragma once
#include <stdexcept>
#include <string>

namespace eng {

/// Bad content: names the file and the JSON path of the offending value.
/// Raised only while loading data; callers turn it into one message (exit code 3).
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string path, const std::string& what)
      : std::runtime_error(what), file_(std::move(file)), path_(std::move(path)) {}
  const std::string& File() const { return file_; }
  const std::string& Path() const { return path_; }
  std::string Message() const { return file_ + ": " + (path_.empty() ? "/" : path_) + ": " + what(); }

 private:
  std::string file_, path_;
};

/// Raised by a field codec for a value of the wrong shape; the loader adds file and path.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
