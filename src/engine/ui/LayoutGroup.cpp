/*
 * Collects a group's active children, has the subclass's Arrange work out sizes and corners, and
 * writes the results to RectTransforms. FitToContent uses only the total size Arrange returns,
 * while ArrangeChildren uses the corners and item sizes. Fitting has to come before placing,
 * because placing reads the group's own size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Vec2 LayoutGroup::AlignmentFraction() const {
  // Depends on the enum's order, three to a row: middleRight is 5, so 5 % 3 = 2 and 5 / 3 = 1 give
  // {1, 0.5}.
  int i = static_cast<int>(childAlignment);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
  std::vector<Item> items;
  RectTransform::Frame own = RectTransform::FrameOf(gameObject());
  for (GameObject* child : transform().Children()) {
    if (!child->ActiveSelf() || child->DestroyPending()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) items.push_back({rect, rect->FrameIn(own).rect.Size()});
  }
  return items;
}

Rect LayoutGroup::InnerRect(Vec2 size) const {
  return {padding.left, padding.top, size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

void LayoutGroup::FitToContent() {
  RectTransform* own = GetComponent<RectTransform>();
  if (!fitToContent || !own) return;
  Vec2 size = RectTransform::FrameOf(gameObject()).rect.Size();
  std::vector<Item> items = Items();
  std::vector<Vec2> corners;
  Vec2 used = Arrange(items, InnerRect(size), corners);
  Vec2 wanted = used + Vec2{padding.left + padding.right, padding.top + padding.bottom};
  // Adds the difference because sizeDelta is relative to the anchor box: wanting 300 at a size of
  // 250 adds 50, whatever the anchors are.
  if (FitsWidth()) own->sizeDelta.x += wanted.x - size.x;
  if (FitsHeight()) own->sizeDelta.y += wanted.y - size.y;
}

void LayoutGroup::ArrangeChildren() {
  std::vector<Item> items = Items();
  if (items.empty()) return;
  std::vector<Vec2> corners;
  Arrange(items, InnerRect(RectTransform::FrameOf(gameObject()).rect.Size()), corners);
  for (size_t i = 0; i < items.size(); ++i) {
    RectTransform& child = *items[i].rect;
    Vec2 size = items[i].size;
    child.anchorMin = child.anchorMax = {0, 0};
    child.sizeDelta = size;
    // anchoredPosition places the pivot, not the corner: corner 10, size 100 and pivot 0.5 give
    // 60.
    child.anchoredPosition = {corners[i].x + size.x * child.pivot.x, corners[i].y + size.y * child.pivot.y};
  }
}

void LayoutGroup::Reflect(Fields& f) {
  f("padding", padding);
  f.Enum("childAlignment", childAlignment,
         {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight", "lowerLeft",
          "lowerCenter", "lowerRight"});
  f("fitToContent", fitToContent);
}

}  // namespace eng
