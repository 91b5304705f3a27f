/*
 * Loads the templates and checks the assets that component fields name, reporting a failure as a
 * FieldError so that the code reading the fields can add the place.
 */
#include "engine/core/internal/ContentFieldContext.h"

#include "engine/core/Content.h"
#include "engine/core/Template.h"

namespace eng {

namespace {
void CheckAsset(const Content& content, Content::Asset kind, const char* kindName, const std::string& name) {
  if (!content.HasAsset(kind, name))
    throw FieldError(std::string("no ") + kindName + " \"" + name + "\" (looked for " +
                     content.Describe(content.AssetPath(kind, name)) + ")");
}
}  // namespace

// Loads even when the assets count as checked, because the field needs the template itself and not
// just a verdict on its name.
std::shared_ptr<const Template> ContentFieldContext::LoadTemplate(const std::string& name) {
  try {
    return templates_.Load(name);
  } catch (const DataError& e) {
    throw FieldError("in template \"" + name + "\": " + e.Message());
  }
}

void ContentFieldContext::CheckSprite(const std::string& name) {
  // Saves looking at the files again for each copy built from a checked template.
  if (checks_ == AssetChecks::alreadyChecked) return;
  CheckAsset(content_, Content::Asset::sprite, "sprite", name);
  // A sprite that says no size can be neither drawn nor measured.
  if (!templates_.Checks().spriteMeasurable(name))
    throw FieldError("sprite \"" + name + "\" is empty, larger than 1 MB or says no size (" +
                     content_.Describe(content_.SpritePath(name)) + ")");
}

void ContentFieldContext::CheckSound(const std::string& name) {
  if (checks_ == AssetChecks::alreadyChecked) return;
  CheckAsset(content_, Content::Asset::sound, "sound", name);
}

void ContentFieldContext::CheckFont(const std::string& file) {
  if (checks_ == AssetChecks::alreadyChecked) return;
  CheckAsset(content_, Content::Asset::font, "font", file);
}

}  // namespace eng
