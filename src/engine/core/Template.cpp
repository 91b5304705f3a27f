#include "engine/core/Template.h"

#include <fstream>
#include <sstream>

#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Scene.h"

namespace eng {

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& shownName) {
  std::ifstream in(file);
  if (!in) throw DataError(shownName, "", "file not found or unreadable");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(shownName, "", std::string("malformed JSON: ") + e.what());
  }
}

std::shared_ptr<const Template> TemplateLibrary::Load(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  if (!Content::SafeName(name)) throw DataError(name, "", "bad template name \"" + name + "\"");
  auto file = content_.TemplatePath(name);
  std::string shown = content_.Describe(file);
  auto loaded = std::make_shared<const Template>(name, file, ReadJsonFile(file, shown));
  if (!loaded->Root().is_object()) throw DataError(shown, "", "a template is one JSON object");
  // Cache first so that templates naming each other (or themselves) do not loop.
  cache_[name] = loaded;
  try {
    Scene scratch;
    ObjectBuilder check(scratch, *this, content_, shown);
    check.Build(loaded->Root(), "", nullptr);
    check.ReadFields();
  } catch (...) {
    cache_.erase(name);
    throw;
  }
  return loaded;
}

}  // namespace eng
