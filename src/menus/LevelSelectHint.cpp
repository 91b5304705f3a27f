/*
 * Turns the save's count of cleared levels into one line of text and writes it, once at start,
 * into the Text on the same object. When there is no line to show, the whole object is destroyed.
 */
#include "menus/LevelSelectHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "progression/LevelMetadataManager.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(LevelSelectHint);

namespace {

// Replaces the first occurrence only; a text without the placeholder is left as it is, so a line
// may leave out either one.
void ReplaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
  if (const std::size_t at = text.find(placeholder); at != std::string::npos)
    text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string LevelSelectHint::HintFor(int cleared) const {
  if (cleared < 1) return firstText;
  if (cleared >= eng::Service<SaveGame>::Get().maxLevel) return "";
  const int next = cleared + 1;
  // A copy is filled in, so the template keeps its placeholders. With 4 levels cleared, {level}
  // becomes 5 and {name} the name of level 5.
  std::string line = nextText;
  ReplaceFirst(line, "{level}", std::to_string(next));
  ReplaceFirst(line, "{name}", eng::Service<LevelMetadataManager>::Get().GetMetadata(next).levelName);
  return line;
}

void LevelSelectHint::Start() {
  SetEnabled(false);
  const std::string line = HintFor(eng::Service<SaveGame>::Get().currentLevel);
  if (line.empty()) {
    eng::Destroy(&gameObject());
    return;
  }
  if (auto* text = GetComponent<eng::Text>()) text->text = line;
}

void LevelSelectHint::Reflect(eng::Fields& f) {
  f("firstText", firstText);
  f("nextText", nextText);
}
