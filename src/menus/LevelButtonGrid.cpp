/*
 * Fills one page of the level select. PageLevels picks and orders the ids from the level manager's
 * two lists, and Start clones a button for each, handing it the id that its own Start will read.
 */
#include "menus/LevelButtonGrid.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "menus/LevelSelectButton.h"
#include "progression/LevelManager.h"

TB_REGISTER_COMPONENT(LevelButtonGrid);

namespace {
/// How far into its chain a level is: 1 for level 1 and for hardcore level -1.
std::int64_t Place(int id) { return id < 0 ? -static_cast<std::int64_t>(id) : id; }
}  // namespace

std::vector<int> LevelButtonGrid::PageLevels(const LevelManager& levels) const {
  std::vector<int> ids;
  const auto keep = [&](int id) {
    // Keeps ids on firstLevel's side of zero and within levelCount places: 16 with a count of 15
    // keeps 16 to 30, and -1 keeps -1 to -15. Places are 64-bit, so negating the lowest int or
    // adding the count cannot overflow.
    const bool sameChain = (id < 0) == (firstLevel < 0) && id != 0;
    if (sameChain && Place(id) >= Place(firstLevel) && Place(id) < Place(firstLevel) + levelCount) ids.push_back(id);
  };
  for (const auto& level : levels.levels) keep(level.id);
  for (const auto& level : levels.hardcoreLevels) keep(level.id);
  // Sorting by place puts -1 before -2, where sorting by id would reverse the hardcore page.
  std::ranges::sort(ids, {}, Place);
  return ids;
}

void LevelButtonGrid::Start() {
  SetEnabled(false);
  for (int id : PageLevels(eng::Service<LevelManager>::Get())) {
    eng::GameObject* clone = eng::Instantiate(button, &gameObject());
    if (!clone) return;
    clone->name = "Level " + std::to_string(id);
    if (auto* levelButton = clone->GetComponent<LevelSelectButton>()) levelButton->levelID = id;
    if (eng::GameObject* label = clone->FindChild("Label"))
      if (auto* text = label->GetComponent<eng::Text>()) text->text = std::to_string(Place(id));
  }
}

void LevelButtonGrid::Reflect(eng::Fields& f) {
  f("button", button);
  f("firstLevel", firstLevel);
  f("levelCount", levelCount);
}
