#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LoaderChecks.h"

namespace eng {

class Content;

/// An object tree described in data/templates/NAME.json, checked when loaded.
class Template {
 public:
  /// `shown` is the file as messages name it (relative to the content root).
  Template(std::string name, std::filesystem::path file, std::string shown, nlohmann::json root)
      : name_(std::move(name)), file_(std::move(file)), shown_(std::move(shown)), root_(std::move(root)) {}
  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  const std::string& Shown() const { return shown_; }
  const nlohmann::json& Root() const { return root_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  std::string shown_;
  nlohmann::json root_;
};

/// Loads templates once and keeps them; a template that fails its check raises DataError.
class TemplateLibrary {
 public:
  TemplateLibrary(const Content& content, LoaderChecks checks) : content_(content), checks_(std::move(checks)) {}
  std::shared_ptr<const Template> Load(const std::string& name);
  /// One tree in another look: the template `base` with its root object named `rootName` and
  /// every sprite that its root's components name taken from the folder `spriteSet` instead,
  /// under the same file name ("fighters/suit_00/body_0" in set "fighters/suit_03" is
  /// "fighters/suit_03/body_0"). Children keep their sprites. Checked and kept like a loaded
  /// template; raises DataError, also when the root names no sprite.
  std::shared_ptr<const Template> LoadInSpriteSet(const std::string& base, const std::string& spriteSet,
                                                  const std::string& rootName);
  /// What every object read from a template, a scene or a field is checked with.
  const LoaderChecks& Checks() const { return checks_; }
  void Clear() {
    cache_.clear();
    variants_.clear();
  }

 private:
  /// Builds the template in a scratch scene, so bad data raises DataError before anyone uses it.
  void Check(const Template& loaded, const std::string& shown);

  const Content& content_;
  LoaderChecks checks_;
  std::map<std::string, std::shared_ptr<const Template>> cache_;
  std::map<std::string, std::shared_ptr<const Template>> variants_;
};

/// Reads a JSON file, raising DataError with the file named when it is missing or malformed.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& shownName);

}  // namespace eng
