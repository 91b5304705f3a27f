/*
 * Places items one after another along the group's axis and aligns each one separately across it.
 * One routine serves rows and columns by reaching x and y through an axis number. It settles and
 * sums the sizes first, since the aligned start depends on the total, then moves a cursor from
 * item to item.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/core/Fields.h"

namespace eng {

namespace {
float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Rect& r, int axis, bool size) {
  return size ? (axis == 0 ? r.width : r.height) : (axis == 0 ? r.x : r.y);
}
}  // namespace

Vec2 LinearLayoutGroup::Arrange(std::vector<Item>& items, const Rect& inner, std::vector<Vec2>& corners) const {
  const int along = axis_ == Axis::horizontal ? 0 : 1, across = 1 - along;
  const bool controlAlong = along == 0 ? controlChildWidth : controlChildHeight;
  const bool controlAcross = along == 0 ? controlChildHeight : controlChildWidth;
  const float n = static_cast<float>(items.size());
  const float gaps = spacing * std::max(0.0f, n - 1);
  float total = gaps, thickest = 0;
  for (Item& item : items) {
    // Shares out what the gaps leave: 320 inside with 3 items and spacing 10 gives (320 - 20) / 3
    // = 100 each.
    if (controlAlong) On(item.size, along) = std::max(0.0f, (On(inner, along, true) - gaps) / n);
    if (controlAcross) On(item.size, across) = On(inner, across, true);
    total += On(item.size, along);
    thickest = std::max(thickest, On(item.size, across));
  }
  Vec2 align = AlignmentFraction();
  // The alignment decides how much spare length goes in front: 300 inside, 200 used and 0.5 start
  // 50 in. When the items are too long the spare is negative, so centred items stick out at both
  // ends.
  float cursor = On(inner, along, false) + (On(inner, along, true) - total) * On(align, along);
  corners.clear();
  for (Item& item : items) {
    Vec2 corner;
    On(corner, along) = cursor;
    On(corner, across) =
        On(inner, across, false) + (On(inner, across, true) - On(item.size, across)) * On(align, across);
    corners.push_back(corner);
    cursor += On(item.size, along) + spacing;
  }
  Vec2 used;
  On(used, along) = total;
  On(used, across) = thickest;
  return used;
}

void LinearLayoutGroup::Reflect(Fields& f) {
  LayoutGroup::Reflect(f);
  f("spacing", spacing);
  f("controlChildWidth", controlChildWidth);
  f("controlChildHeight", controlChildHeight);
}

}  // namespace eng
