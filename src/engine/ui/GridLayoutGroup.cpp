/*
 * Lays items out in equal cells, filling one row before starting the next. The row length comes
 * from the columns field or the inner width, the row count follows from it, and the block as a
 * whole is shifted by the alignment.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace eng {

TB_REGISTER_COMPONENT(GridLayoutGroup);

Vec2 GridLayoutGroup::Arrange(std::vector<Item>& items, const Rect& inner, std::vector<Vec2>& corners) const {
  const int count = static_cast<int>(items.size());
  // Adding one spacing makes up for the gap the last column lacks: width 320, cells of 100 and
  // spacing 10 give 330 / 110 = 3.
  int perRow = columns > 0
                   ? columns
                   : static_cast<int>(std::floor((inner.width + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f)));
  // Capped at the item count so that alignment works on the columns in use, and at least 1 because
  // it divides below.
  perRow = std::max(1, std::min(perRow, std::max(count, 1)));
  const int rows = (count + perRow - 1) / perRow;
  Vec2 used{perRow * cellSize.x + (perRow - 1) * spacing.x, rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
  if (count == 0) used = {};
  Vec2 align = AlignmentFraction();
  Vec2 start{inner.x + (inner.width - used.x) * align.x, inner.y + (inner.height - used.y) * align.y};
  corners.clear();
  for (int i = 0; i < count; ++i) {
    items[i].size = cellSize;
    corners.push_back(
        {start.x + (i % perRow) * (cellSize.x + spacing.x), start.y + (i / perRow) * (cellSize.y + spacing.y)});
  }
  return used;
}

void GridLayoutGroup::Reflect(Fields& f) {
  LayoutGroup::Reflect(f);
  f("cellSize", cellSize);
  f("spacing", spacing);
  f("columns", columns);
}

}  // namespace eng
