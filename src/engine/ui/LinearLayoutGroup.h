#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

/// Children in a row or a column, in child order, with spacing between them.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;   // set the children's widths: shared out in a row, the full width in a column
  bool controlChildHeight = false;  // set the children's heights: the full height in a row, shared out in a column

  void Reflect(Fields& f) override;

 protected:
  enum class Axis { horizontal, vertical };
  explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}
  Vec2 Arrange(std::vector<Item>& items, const Rect& inner, std::vector<Vec2>& corners) const override;
  bool FitsWidth() const override { return axis_ == Axis::horizontal; }
  bool FitsHeight() const override { return axis_ == Axis::vertical; }

 private:
  Axis axis_;
};

}  // namespace eng
