#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

/// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
  TB_COMPONENT(GridLayoutGroup)
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit the width

  void Reflect(Fields& f) override;

 protected:
  Vec2 Arrange(std::vector<Item>& items, const Rect& inner, std::vector<Vec2>& corners) const override;
  bool FitsWidth() const override { return false; }
  bool FitsHeight() const override { return true; }
};

}  // namespace eng
