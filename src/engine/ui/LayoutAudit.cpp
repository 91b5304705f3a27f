#include "engine/ui/LayoutAudit.h"

#include <algorithm>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/platform/LayoutSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/UiTree.h"

namespace eng {

namespace {

constexpr float SEE_THROUGH = 0.05f;  // alpha below which a graphic shows nothing

struct Shown {
  const GameObject* object;
  Rect box;  // layout units
};

Rect LayoutScreen() { return {0, 0, LayoutSpace::WIDTH, LayoutSpace::HEIGHT}; }

bool Visible(const Graphic& graphic) {
  return !graphic.DestroyPending() && graphic.IsActiveAndEnabled() && graphic.ShownColor().a > SEE_THROUGH;
}

/// A control counts when something of it shows; an invisible hit area over the screen does not.
bool ShownControl(const GameObject& object) {
  const Selectable* control = object.GetComponent<Selectable>();
  if (!control || !control->IsActiveAndEnabled()) return false;
  for (const Graphic* graphic : object.GetComponents<Graphic>())
    if (Visible(*graphic)) return true;
  return false;
}

bool ShownText(const GameObject& object) {
  const Text* text = object.GetComponent<Text>();
  return text && Visible(*text) && !text->text.empty() && text->DrawnBox().width > 0;
}

/// A picture that carries texts (a dialogue card, a panel) counts as a whole, so nothing else
/// may sit on it; a backdrop without texts does not count.
bool ShownCard(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  if (!image || !Visible(*image)) return false;
  for (const Text* text : object.GetComponentsInChildren<Text>())
    if (text->gameObject().ActiveInHierarchy() && ShownText(text->gameObject())) return true;
  return false;
}

std::optional<Rect> ShownBox(const UiTree::Element& element) {
  const RectTransform::Frame& frame = element.frame;
  std::optional<Rect> box;
  if (ShownControl(*element.object) || ShownCard(*element.object)) {
    box = Rect::Enclosing(frame.rect.Corners(frame.toLayout));
  } else if (ShownText(*element.object)) {
    box = Rect::Enclosing(element.object->GetComponent<Text>()->DrawnBox().Corners(frame.toLayout));
  }
  if (!box) return box;
  if (element.clip) box = Rect::Intersect(*box, *element.clip);
  // Scrolled out of view or wholly off the screen (a pager's other pages) shows nothing;
  // partly off the screen is a fault.
  Rect onScreen = Rect::Intersect(*box, LayoutScreen());
  if (onScreen.width <= 0 || onScreen.height <= 0) return std::nullopt;
  return box;
}

bool Encloses(const GameObject& outer, const GameObject& inner) {
  for (const GameObject* o = &inner; o; o = o->transform().Parent())
    if (o == &outer) return true;
  return false;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.transform().Parent(); o; o = o->transform().Parent()) path = o->name + "/" + path;
  return path;
}

std::optional<LayoutAudit::Fault> Overlap(const Shown& a, const Shown& b) {
  if (Encloses(*a.object, *b.object) || Encloses(*b.object, *a.object)) return std::nullopt;
  Rect both = Rect::Intersect(a.box, b.box);
  if (both.width <= LayoutAudit::TOLERANCE || both.height <= LayoutAudit::TOLERANCE) return std::nullopt;
  return LayoutAudit::Fault{PathOf(*a.object), PathOf(*b.object), both.width, both.height};
}

std::optional<LayoutAudit::Fault> BeyondScreen(const Shown& shown) {
  const Rect& r = shown.box;
  float across = std::max(0.0f, -r.x) + std::max(0.0f, r.x + r.width - LayoutSpace::WIDTH);
  float down = std::max(0.0f, -r.y) + std::max(0.0f, r.y + r.height - LayoutSpace::HEIGHT);
  if (across <= LayoutAudit::TOLERANCE && down <= LayoutAudit::TOLERANCE) return std::nullopt;
  return LayoutAudit::Fault{PathOf(*shown.object), "", across, down};
}

}  // namespace

std::string LayoutAudit::Fault::Describe() const {
  auto size = [this] {
    return std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
  };
  if (second.empty()) return first + " leaves the screen by " + size();
  return first + " overlaps " + second + " by " + size();
}

std::vector<LayoutAudit::Fault> LayoutAudit::Find(const Scene& scene) {
  UiTree tree(scene);
  std::vector<Shown> shown;
  for (const UiTree::Element& element : tree.Elements())
    if (std::optional<Rect> box = ShownBox(element)) shown.push_back({element.object, *box});
  std::vector<Fault> faults;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (auto fault = BeyondScreen(shown[i])) faults.push_back(*fault);
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (auto fault = Overlap(shown[i], shown[j])) faults.push_back(*fault);
  }
  return faults;
}

}  // namespace eng
