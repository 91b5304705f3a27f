#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Content;

/// An object tree described in data/templates/NAME.json, checked when loaded.
class Template {
 public:
  Template(std::string name, std::filesystem::path file, nlohmann::json root)
      : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  const nlohmann::json& Root() const { return root_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  nlohmann::json root_;
};

/// Loads templates once and keeps them; a template that fails its check raises DataError.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(const Content& content) : content_(content) {}
  std::shared_ptr<const Template> Load(const std::string& name);
  void Clear() { cache_.clear(); }

 private:
  const Content& content_;
  std::map<std::string, std::shared_ptr<const Template>> cache_;
};

/// Reads a JSON file, raising DataError with the file named when it is missing or malformed.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& shownName);

}  // namespace eng
