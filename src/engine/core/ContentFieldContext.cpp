/*
 * Checks the template and asset names that data fields hold, and throws a FieldError when one
 * cannot be used.
 */
#include "engine/core/ContentFieldContext.h"

#include "engine/core/Content.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteMetrics.h"

namespace eng {

namespace {
void CheckAsset(const Content& content, const char* kind, const std::string& name, const std::filesystem::path& file) {
  // An unsafe name, a file outside the content folders and a missing file all give this one
  // message, with the path that was tried.
  if (!Content::SafeName(name) || !content.Holds(file) || !content.HasFile(file))
    throw FieldError(std::string("no ") + kind + " \"" + name + "\" (looked for " + content.Describe(file) + ")");
}
}  // namespace

std::shared_ptr<const Template> ContentFieldContext::LoadTemplate(const std::string& name) {
  try {
    return templates_.Load(name);
  } catch (const DataError& e) {
    // The inner message is kept behind the template's name, so the error tells both which
    // reference failed and why.
    throw FieldError("in template \"" + name + "\": " + e.Message());
  }
}

void ContentFieldContext::CheckSprite(const std::string& name) {
  CheckAsset(content_, "sprite", name, content_.SpritePath(name));
  // A sprite that says no size can be neither drawn nor measured.
  if (!SpriteMetrics::Find(content_, name))
    throw FieldError("sprite \"" + name + "\" is empty, larger than 1 MB or says no size (" +
                     content_.Describe(content_.SpritePath(name)) + ")");
}

void ContentFieldContext::CheckSound(const std::string& name) {
  // SoundPath falls back to .wav when there is no .ogg, so a missing "hit" is reported as
  // assets/sounds/hit.wav though either file would do.
  CheckAsset(content_, "sound", name, content_.SoundPath(name));
}

void ContentFieldContext::CheckFont(const std::string& file) {
  CheckAsset(content_, "font", file, content_.FontPath(file));
}

}  // namespace eng
