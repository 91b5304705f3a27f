/*
 * Lays out the scene's UI, passes pointers and keys to its elements, keeps highlights current and
 * draws. Layout runs before input is handled and again before drawing, so changes made in between
 * are placed before they are shown. Input uses a temporary tree limited by the caller's filter,
 * while Draw rebuilds a tree that the object keeps. The hovered element and last mouse position
 * carry over between frames.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Scene.h"
#include "engine/core/internal/SortByOrder.h"
#include "engine/input/Input.h"
#include "engine/render/internal/Painter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/FocusNavigator.h"
#include "engine/ui/internal/PointerRouter.h"
#include "engine/ui/internal/UiTree.h"

namespace eng {

namespace {
int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.transform().Parent(); o; o = o->transform().Parent()) ++depth;
  return depth;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts matter because tolower is undefined for negative char values other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Labelled(const GameObject& object, const std::string& label) {
  for (const Text* text : object.GetComponentsInChildren<Text>())
    if (text->IsActiveAndEnabled() && SameIgnoringCase(text->text, label)) return true;
  return false;
}

Rect ToPixels(const Rect& layout, const LayoutSpace& space) {
  Vec2 lo = space.ToPixels(layout.Min()), hi = space.ToPixels(layout.Max());
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

UiSystem::UiSystem(const Content&)
    : router_(std::make_unique<PointerRouter>()),
      navigator_(std::make_unique<FocusNavigator>()),
      drawn_(std::make_unique<UiTree>()) {}

// Defined here, where the headers above make the types held by the unique_ptr members complete.
UiSystem::~UiSystem() = default;

void UiSystem::UpdateLayout(Scene& scene) {
  groups_.clear();
  scene.ForEachObjectOfType<LayoutGroup>([this](LayoutGroup* g) {
    // Depth is negated so that an ascending sort puts the deepest first: depth 3 sorts as -3,
    // ahead of depth 1 as -1. The running count breaks ties.
    if (g->Enabled()) groups_.push_back({-Depth(g->gameObject()), groups_.size(), g});
  });
  SortByOrder(groups_);  // deepest first, ties in creation order
  // Sizes flow upwards: a nested group must have its final size before the group around it
  // measures its children.
  for (const Group& g : groups_) g.group->FitToContent();
  // Placement flows downwards, hence the reverse order: an outer group may resize an inner one,
  // which must then arrange its children in the new size.
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) it->group->ArrangeChildren();
  // Scroll limits depend on the content's size, so this waits until the groups are done.
  scene.ForEachObjectOfType<ScrollView>([](ScrollView* view) {
    if (view->Enabled()) view->KeepContentInside();
  });
}

void UiSystem::ProcessPointers(Scene& scene, Input& input, const std::function<bool(const GameObject&)>& admits) {
  // Laying out and walking the tree costs more than the rest of a headless frame: only do it
  // when a pointer or a key has something to say.
  auto mouse = input.Pointers().find(MOUSE_POINTER);
  // With no mouse this is empty, so a mouse that appears or goes away also counts as moved.
  std::optional<Vec2> mouseAt = mouse != input.Pointers().end() ? std::optional(mouse->second.position) : std::nullopt;
  bool pointers = !router_->Idle(input), keys = FocusNavigator::WantsKeys(input), moved = mouseAt != lastMouse_;
  if (pointers || keys || moved) {
    UpdateLayout(scene);
    UiTree tree(scene, admits);
    if (pointers) router_->Route(tree, input);
    if (keys) navigator_->Navigate(tree, input);
    UpdateHover(tree, input);
  }
  lastMouse_ = mouseAt;
  // Read after Navigate, so the highlight follows a focus change in the same frame.
  Selectable* focused = navigator_->Focused();
  scene.ForEachObjectOfType<Selectable>([this, focused, &admits](Selectable* selectable) {
    // An object the filter turns away keeps its last highlight and look; an empty filter lets
    // everything through.
    if (admits && !admits(UiTree::Top(selectable->gameObject()))) return;
    selectable->SetHighlighted(selectable == hovered_.Get() || selectable == focused);
    selectable->RefreshLook();
  });
}

void UiSystem::UpdateHover(const UiTree& tree, const Input& input) {
  auto mouse = input.Pointers().find(MOUSE_POINTER);
  hovered_.Reset();
  if (mouse == input.Pointers().end()) return;
  // Climbs from the hit element, so pointing at a label inside a button highlights the button. The
  // search ends at the first Selectable, interactable or not, so a disabled one does not pass the
  // hover to an ancestor.
  for (GameObject* o = tree.Hit(mouse->second.position); o; o = o->transform().Parent())
    if (auto* selectable = o->GetComponent<Selectable>()) {
      hovered_ = selectable;
      return;
    }
}

void UiSystem::Draw(Scene& scene, Painter& painter) {
  UpdateLayout(scene);
  const LayoutSpace& space = painter.Layout();
  const Affine2 layoutToPixels = space.ToPixelsMatrix();
  UiTree& tree = *drawn_;
  tree.Build(scene);
  for (const UiTree::Element& element : tree.Elements()) {
    // Set for each element, since a clip left from the one before would cut an element that has
    // none.
    painter.SetClip(element.clip ? std::optional<Rect>(ToPixels(*element.clip, space)) : std::nullopt);
    Affine2 toPixels = layoutToPixels * element.frame.toLayout;
    for (const auto& component : element.object->Components())
      if (auto* graphic = dynamic_cast<Graphic*>(component.get());
          graphic && !graphic->DestroyPending() && graphic->IsActiveAndEnabled())
        graphic->Draw(painter, toPixels, element.frame.rect);
  }
  // Lifted so that the last element's clip does not cut what DrawFocus paints.
  painter.SetClip(std::nullopt);
  navigator_->DrawFocus(tree, painter, layoutToPixels);
}

// Does not run UpdateLayout, so it goes by the positions as last laid out.
GameObject* UiSystem::ElementAt(const Scene& scene, Vec2 layoutPoint) const { return UiTree(scene).Hit(layoutPoint); }

std::optional<Vec2> UiSystem::LabelledButtonCentre(Scene& scene, const std::string& label) {
  // Layout runs first so that the returned centre fits the current state of the scene, even if
  // nothing has been drawn yet.
  UpdateLayout(scene);
  UiTree tree(scene);
  for (const UiTree::Element& element : tree.Elements()) {
    const auto* selectable = element.object->GetComponent<Selectable>();
    if (!selectable || !selectable->interactable || !selectable->IsActiveAndEnabled()) continue;
    // A match that PressReaches rejects is passed over, and the search goes on to later elements
    // with the same label.
    if (Labelled(*element.object, label) && tree.PressReaches(element)) return UiTree::Centre(element);
  }
  return std::nullopt;
}

}  // namespace eng
