/*
 * Flattens the canvases into one list and answers hit questions from it. Build collects and sorts
 * the root canvases, then Visit walks each one depth first, handing frame and clip down to the
 * children. Hit reads the list backwards, so the order Visit appends in decides what covers what.
 * Elements hold plain object pointers and copied frames: the list shows the scene as it was at the
 * last Build.
 */
#include "engine/ui/internal/UiTree.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/internal/SortByOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {
bool CatchesPointers(const GameObject& object) {
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->raycastTarget && g->IsActiveAndEnabled()) return true;
  return false;
}
}  // namespace

const GameObject& UiTree::Top(const GameObject& object) {
  const GameObject* top = &object;
  while (const GameObject* parent = top->transform().Parent()) top = parent;
  return *top;
}

void UiTree::Build(const Scene& scene, const RootFilter& admits) {
  roots_.clear();
  elements_.clear();
  scene.ForEachObjectOfType<Canvas>([this, &admits](Canvas* c) {
    if (c->Enabled() && Canvas::IsRoot(c->gameObject()) && (!admits || admits(Top(c->gameObject()))))
      roots_.push_back({c->sortingOrder, roots_.size(), &c->gameObject()});
  });
  SortByOrder(roots_);  // ties keep creation order
  for (const Root& root : roots_) Visit(*root.canvas, RectTransform::CanvasFrame(), std::nullopt);
}

void UiTree::Visit(GameObject& object, const RectTransform::Frame& parent, const std::optional<Rect>& clip) {
  // Returning here leaves out the whole subtree, not just this object; a disabled nested canvas
  // does the same.
  if (!object.ActiveSelf() || object.DestroyPending()) return;
  if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  RectTransform::Frame frame = Canvas::IsRoot(object) ? RectTransform::CanvasFrame()
                               : rect                 ? rect->FrameIn(parent)
                                                      : parent;
  // The element gets the clip from above; its own viewport, if it is a scroll view, limits only
  // its children.
  elements_.push_back({&object, frame, clip});
  std::optional<Rect> inner = clip;
  if (const ScrollView* view = object.GetComponent<ScrollView>(); view && view->Enabled()) {
    Rect viewport = Rect::Enclosing(frame.rect.Corners(frame.toLayout));
    // Nested views narrow the clip: an element must lie inside all of them to be hit.
    inner = clip ? Rect::Intersect(*clip, viewport) : viewport;
  }
  for (GameObject* child : object.transform().Children()) Visit(*child, frame, inner);
}

GameObject* UiTree::Hit(Vec2 point) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (it->clip && !it->clip->Contains(point)) continue;
    if (!CatchesPointers(*it->object)) continue;
    // The point is taken back into the element's own space, so the plain rectangle test also holds
    // for a rotated or scaled element.
    if (it->frame.rect.Contains(it->frame.toLayout.Inverse().Apply(point))) return it->object;
  }
  return nullptr;
}

Vec2 UiTree::Centre(const Element& element) {
  const Rect& r = element.frame.rect;
  return element.frame.toLayout.Apply({r.x + r.width / 2, r.y + r.height / 2});
}

// Walks up from the hit object, so a label that catches the press on top of a button still counts
// as reaching the button.
bool UiTree::PressReaches(const Element& element) const {
  for (const GameObject* o = Hit(Centre(element)); o; o = o->transform().Parent())
    if (o == element.object) return true;
  return false;
}

bool UiTree::ScrolledAway(const Element& element) { return element.clip && !element.clip->Contains(Centre(element)); }

}  // namespace eng
