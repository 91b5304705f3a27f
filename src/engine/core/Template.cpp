/*
 * Reads templates from JSON files and keeps them by name, so one that passed its check is not read
 * again until Clear. Load puts a template through a trial build in a scratch scene;
 * LoadInSpriteSet renames sprites in a copy of a loaded template's JSON, then checks and keeps the
 * result too. The trial build loads the templates it meets through Load, so these calls nest.
 */
#include "engine/core/Template.h"

#include <fstream>
#include <sstream>

#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/ObjectBuilder.h"

namespace eng {

namespace {

constexpr const char* SPRITE_PREFIX = "sprite:";

/// Takes every sprite named in value from the folder spriteSet, keeping its file name; returns
/// how many it moved.
int MoveSprites(nlohmann::json& value, const std::string& spriteSet) {
  if (value.is_structured()) {
    int moved = 0;
    for (auto& item : value) moved += MoveSprites(item, spriteSet);
    return moved;
  }
  const std::string prefix = SPRITE_PREFIX;
  if (!value.is_string() || value.get<std::string>().rfind(prefix, 0) != 0) return 0;
  const std::string sprite = value.get<std::string>().substr(prefix.size());
  if (sprite.empty()) return 0;
  // Without a "/" rfind gives npos, npos + 1 is 0, and the whole name is kept: "sprite:body_0" in
  // set "a/b" becomes "sprite:a/b/body_0".
  value = prefix + spriteSet + "/" + sprite.substr(sprite.rfind('/') + 1);
  return 1;
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& shownName) {
  std::ifstream in(file);
  if (!in) throw DataError(shownName, "", "file not found or unreadable");
  std::stringstream text;
  // An empty file leaves the text empty, which then fails as malformed JSON.
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    // Parse errors, and numbers too large for a double (1e999), which the library reports apart.
    throw DataError(shownName, "", std::string("malformed JSON: ") + e.what());
  }
}

std::shared_ptr<const Template> TemplateLibrary::Load(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  auto file = content_.TemplatePath(name);
  if (!Content::SafeName(name) || !content_.Holds(file))
    throw DataError(name, "", "bad template name \"" + name + "\"");
  std::string shown = content_.Describe(file);
  auto loaded = std::make_shared<const Template>(name, file, shown, ReadJsonFile(file, shown));
  if (!loaded->Root().is_object()) throw DataError(shown, "", "a template is one JSON object");
  // Cache first so that templates naming each other (or themselves) do not loop.
  cache_[name] = loaded;
  try {
    Check(*loaded, shown);
  } catch (...) {
    // Forgets the failed template, so that a later Load checks it again instead of finding it in
    // the cache.
    cache_.erase(name);
    throw;
  }
  return loaded;
}

std::shared_ptr<const Template> TemplateLibrary::LoadInSpriteSet(const std::string& base, const std::string& spriteSet,
                                                                 const std::string& rootName) {
  // The line breaks keep the parts apart: without them "ab" + "c" and "a" + "bc" would share a
  // key.
  const std::string key = base + "\n" + spriteSet + "\n" + rootName;
  if (auto it = variants_.find(key); it != variants_.end()) return it->second;
  std::shared_ptr<const Template> original = Load(base);
  const std::string& shown = original->Shown();
  if (!Content::SafeName(spriteSet) || spriteSet.back() == '/')
    throw DataError(shown, "", "bad sprite set name \"" + spriteSet + "\"");
  nlohmann::json root = original->Root();
  int moved = 0;
  if (auto components = root.find("components"); components != root.end() && components->is_array())
    for (auto& component : *components)
      if (component.is_object() && component.contains("fields")) moved += MoveSprites(component["fields"], spriteSet);
  if (moved == 0)
    throw DataError(shown, "/components",
                    "the root object names no sprite to take from sprite set \"" + spriteSet + "\"");
  root["name"] = rootName;
  auto variant = std::make_shared<const Template>(base + " in " + spriteSet, original->File(), shown, std::move(root));
  Check(*variant, shown);
  // Kept only after the check, unlike in Load: Load does not look among the variants, so no loop
  // needs one early.
  variants_[key] = variant;
  return variant;
}

// Both passes are needed: Build finds wrong structure and types, ReadFields wrong values and
// references. Awaken is left out, so the trial objects are not woken.
void TemplateLibrary::Check(const Template& loaded, const std::string& shown) {
  Scene scratch;
  ObjectBuilder check(scratch, *this, content_, shown);
  check.Build(loaded.Root(), "", nullptr);
  check.ReadFields();
}

}  // namespace eng
