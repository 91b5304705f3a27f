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
  bool card;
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

/// How far `inner` reaches past the edges of `outer`, across and down.
Vec2 Beyond(const Rect& inner, const Rect& outer) {
  return {std::max(0.0f, outer.x - inner.x) + std::max(0.0f, inner.x + inner.width - (outer.x + outer.width)),
          std::max(0.0f, outer.y - inner.y) + std::max(0.0f, inner.y + inner.height - (outer.y + outer.height))};
}

/// A picture over the whole screen that catches pointers: the backdrop of a popup.
bool Modal(const UiTree::Element& element) {
  const Image* image = element.object->GetComponent<Image>();
  if (!image || !image->raycastTarget || !Visible(*image)) return false;
  Rect box = Rect::Enclosing(element.frame.rect.Corners(element.frame.toLayout));
  Vec2 out = Beyond(LayoutScreen(), box);
  return out.x <= 0 && out.y <= 0;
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

using Fault = LayoutAudit::Fault;

bool Noticeable(Vec2 size) { return size.x > LayoutAudit::TOLERANCE || size.y > LayoutAudit::TOLERANCE; }

/// Two shown things side by side must not meet; one inside a card must stay on it. `a` comes
/// first in drawing order, so it may hold `b` but never sits inside it.
std::optional<Fault> Clash(const Shown& a, const Shown& b) {
  if (Encloses(*b.object, *a.object)) return std::nullopt;
  if (Encloses(*a.object, *b.object)) {
    Vec2 out = Beyond(b.box, a.box);
    if (!a.card || !Noticeable(out)) return std::nullopt;
    return Fault{Fault::Kind::outsideCard, PathOf(*b.object), PathOf(*a.object), out.x, out.y};
  }
  Rect both = Rect::Intersect(a.box, b.box);
  if (both.width <= LayoutAudit::TOLERANCE || both.height <= LayoutAudit::TOLERANCE) return std::nullopt;
  return Fault{Fault::Kind::overlap, PathOf(*a.object), PathOf(*b.object), both.width, both.height};
}

std::optional<Fault> BeyondScreen(const Shown& shown) {
  Vec2 out = Beyond(shown.box, LayoutScreen());
  if (!Noticeable(out)) return std::nullopt;
  return Fault{Fault::Kind::offScreen, PathOf(*shown.object), "", out.x, out.y};
}

}  // namespace

std::string LayoutAudit::Fault::Describe() const {
  auto size = [this] {
    return std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
  };
  switch (kind) {
    case Kind::offScreen: return first + " leaves the screen by " + size();
    case Kind::outsideCard: return first + " sticks out of " + second + " by " + size();
    case Kind::overlap: break;
  }
  return first + " overlaps " + second + " by " + size();
}

std::vector<LayoutAudit::Fault> LayoutAudit::Find(const Scene& scene) {
  UiTree tree(scene);
  const std::vector<UiTree::Element>& elements = tree.Elements();
  // What lies under a modal (a popup, an advert) is neither seen nor pressed.
  auto top = std::find_if(elements.rbegin(), elements.rend(), Modal);
  std::vector<Shown> shown;
  for (auto it = top == elements.rend() ? elements.begin() : top.base() - 1; it != elements.end(); ++it) {
    const UiTree::Element& element = *it;
    if (std::optional<Rect> box = ShownBox(element))
      shown.push_back({element.object, *box, !ShownControl(*element.object) && ShownCard(*element.object)});
  }
  std::vector<Fault> faults;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (auto fault = BeyondScreen(shown[i])) faults.push_back(*fault);
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (auto fault = Clash(shown[i], shown[j])) faults.push_back(*fault);
  }
  return faults;
}

}  // namespace eng
