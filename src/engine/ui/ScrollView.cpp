#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

TB_REGISTER_COMPONENT(ScrollView);

/// Where the content lies against the viewport, in layout units.
struct ScrollView::Extent {
  Rect view, content;
  Vec2 Room() const {
    return {std::max(0.0f, content.width - view.width), std::max(0.0f, content.height - view.height)};
  }
  /// How far the content has moved: 0 with its top-left corner on the view's.
  Vec2 Scrolled() const { return view.Min() - content.Min(); }
};

ScrollView::Extent ScrollView::Measure() const {
  const RectTransform* own = GetComponent<RectTransform>();
  Rect view = own ? own->LayoutRect() : RectTransform::CanvasFrame().rect;
  return {view, content ? content->LayoutRect() : view};
}

void ScrollView::MoveContent(Vec2 layoutDelta) {
  if (!content) return;
  // The delta is in layout units; anchoredPosition is in the content parent's units.
  const GameObject* parent = content->gameObject().transform().Parent();
  Affine2 parentToLayout = parent ? RectTransform::FrameOf(*parent).toLayout : Affine2{};
  content->anchoredPosition += parentToLayout.Inverse().ApplyVector(layoutDelta);
}

float ScrollView::VerticalNormalizedPosition() const {
  Extent e = Measure();
  return e.Room().y > 0 ? 1 - Clamp01(e.Scrolled().y / e.Room().y) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  Extent e = Measure();
  MoveContent({0, e.Scrolled().y - (1 - Clamp01(position)) * e.Room().y});
}

float ScrollView::HorizontalNormalizedPosition() const {
  Extent e = Measure();
  return e.Room().x > 0 ? Clamp01(e.Scrolled().x / e.Room().x) : 0;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  Extent e = Measure();
  MoveContent({e.Scrolled().x - Clamp01(position) * e.Room().x, 0});
}

namespace {

/// How far an interval must move to lie inside another (or as far inside as it fits).
float ShiftInto(float low, float high, float viewLow, float viewHigh) {
  if (low < viewLow) return viewLow - low;
  if (high > viewHigh) return std::max(viewHigh - high, viewLow - low);
  return 0;
}

}  // namespace

void ScrollView::Reveal(const Rect& target) {
  if (!content) return;
  Extent e = Measure();
  Vec2 shift{horizontal ? ShiftInto(target.x, target.x + target.width, e.view.x, e.view.x + e.view.width) : 0,
             vertical ? ShiftInto(target.y, target.y + target.height, e.view.y, e.view.y + e.view.height) : 0};
  MoveContent(shift);
  KeepContentInside();
}

void ScrollView::KeepContentInside() {
  if (!content) return;
  Extent e = Measure();
  Vec2 scrolled = e.Scrolled(), room = e.Room();
  Vec2 wanted{Clamp(scrolled.x, 0, room.x), Clamp(scrolled.y, 0, room.y)};
  if (wanted != scrolled) MoveContent(scrolled - wanted);
}

void ScrollView::OnDrag(int, Vec2, Vec2 delta) {
  MoveContent({horizontal ? delta.x : 0, vertical ? delta.y : 0});
  KeepContentInside();
}

void ScrollView::Scroll(Vec2 notches) {
  // A view that only scrolls sideways takes the common up-down wheel as well.
  const float sideways = vertical ? notches.x : notches.x - notches.y;
  MoveContent({horizontal ? -sideways * wheelStep : 0, vertical ? notches.y * wheelStep : 0});
  KeepContentInside();
}

void ScrollView::Reflect(Fields& f) {
  f("content", content);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("wheelStep", wheelStep);
  f.StateValue("verticalNormalizedPosition", VerticalNormalizedPosition());
  f.StateValue("horizontalNormalizedPosition", HorizontalNormalizedPosition());
}

}  // namespace eng
