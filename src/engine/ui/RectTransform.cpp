/*
 * Finds where an element lies by climbing its parents to the canvas and composing their frames on
 * the way back down, with one FrameIn for each object that has a RectTransform. Frames are worked
 * out afresh on each query, so a changed anchor or scale shows in the next one, at a cost that
 * grows with depth. Scale and rotation are read from the object's transform, not kept here.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/platform/LayoutSpace.h"
#include "engine/ui/Canvas.h"

namespace eng {

TB_REGISTER_COMPONENT(RectTransform);

namespace {

/// The "scale" field reads and writes the transform's local scale, so code that scales the
/// object and data that sets the field agree.
class LocalScaleAccess final : public FieldAccess {
 public:
  explicit LocalScaleAccess(RectTransform& rect) : rect_(rect) {}
  Json Get() const override { return FieldCodec<Vec2>::ToJson(rect_.Scale()); }
  void Set(const Json& value, FieldContext& context) override {
    Vec2 scale;
    FieldCodec<Vec2>::FromJson(value, scale, context);
    rect_.SetScale(scale);
  }

 private:
  RectTransform& rect_;
};

}  // namespace

Vec2 RectTransform::Scale() const { return transform().LocalScale().XY(); }

// The current z is read back and written again, so a 2D scale leaves it unchanged.
void RectTransform::SetScale(Vec2 scale) { transform().SetLocalScale({scale.x, scale.y, transform().LocalScale().z}); }

RectTransform::Frame RectTransform::CanvasFrame() {
  return {Affine2{}, Rect{0, 0, LayoutSpace::WIDTH, LayoutSpace::HEIGHT}};
}

RectTransform::Frame RectTransform::FrameIn(const Frame& parent) const {
  const Rect& p = parent.rect;
  Vec2 boxMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vec2 boxMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  // In a parent 400 wide, anchors at x 0 and 1 with sizeDelta.x -20 give a width of 380.
  Vec2 size = boxMax - boxMin + sizeDelta;
  Vec2 pivotAt{boxMin.x + (boxMax.x - boxMin.x) * pivot.x + anchoredPosition.x,
               boxMin.y + (boxMax.y - boxMin.y) * pivot.y + anchoredPosition.y};
  // With y down, turning by -degrees in the maths sense shows as counter-clockwise on screen.
  Affine2 local = Affine2::FromTRS(pivotAt, -transform().LocalRotation(), Scale());
  return {parent.toLayout * local, Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}};
}

RectTransform::Frame RectTransform::FrameOf(const GameObject& object) {
  // A root canvas ends the recursion before its own RectTransform is looked at, so anchors set
  // there do not affect its frame.
  if (Canvas::IsRoot(object)) return CanvasFrame();
  const GameObject* parent = object.transform().Parent();
  Frame parentFrame = parent ? FrameOf(*parent) : CanvasFrame();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  return rect ? rect->FrameIn(parentFrame) : parentFrame;
}

Rect RectTransform::LayoutRect() const {
  Frame frame = CurrentFrame();
  // The corners are turned before the box is taken: an unscaled 100 by 100 element turned 45
  // degrees gives a box about 141 wide.
  return Rect::Enclosing(frame.rect.Corners(frame.toLayout));
}

void RectTransform::Reflect(Fields& f) {
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pivot", pivot);
  f("anchoredPosition", anchoredPosition);
  f("sizeDelta", sizeDelta);
  LocalScaleAccess scale(*this);
  f.Field("scale", scale, true);
}

}  // namespace eng
