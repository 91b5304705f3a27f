/*
 * Moves one focus among the elements of a UiTree and presses or steps the focused one. Navigate
 * rebuilds its candidate list from the tree on every call, looks the old focus up in it, then
 * handles at most one action: first focus, submit, step or move. Only the focus itself lasts
 * between calls; candidates point into the tree's elements, so the tree must not be rebuilt while
 * they are in use. DrawFocus finds the focused object again in whatever tree it is given.
 */
#include "engine/ui/internal/FocusNavigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/internal/Gamepads.h"
#include "engine/render/internal/Painter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/internal/UiTree.h"

namespace eng {

namespace {

constexpr float OFF_LINE_WEIGHT = 2;  // how much a sideways offset counts against a candidate
constexpr float FRAME_WIDTH = 6;      // layout units of the focus frame
constexpr Color FRAME_COLOUR{1, 0.85f, 0.2f, 1};

struct Candidate {
  Selectable* selectable;
  const UiTree::Element* element;
};

// Keeps the tree's drawing order, which decides both the element that takes the first focus and
// the winner of a tie in Nearest.
std::vector<Candidate> Candidates(const UiTree& tree) {
  std::vector<Candidate> found;
  for (const UiTree::Element& element : tree.Elements()) {
    auto* selectable = element.object->GetComponent<Selectable>();
    // An element scrolled out of its view still takes the focus: the view scrolls to it.
    if (selectable && selectable->navigable && selectable->interactable && selectable->IsActiveAndEnabled() &&
        (tree.PressReaches(element) || UiTree::ScrolledAway(element)))
      found.push_back({selectable, &element});
  }
  return found;
}

// Null also when the focused element still exists but has stopped being a candidate, for example
// once it is covered or not interactable; Navigate then starts over as if nothing had focus.
const Candidate* Find(const std::vector<Candidate>& candidates, const Selectable* selectable) {
  for (const Candidate& c : candidates)
    if (c.selectable == selectable) return &c;
  return nullptr;
}

/// The candidate nearest to `from` in the direction, counting sideways offsets double.
const Candidate* Nearest(const std::vector<Candidate>& candidates, const Candidate& from, Vec2 direction) {
  Vec2 start = UiTree::Centre(*from.element);
  const Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates) {
    Vec2 offset = UiTree::Centre(*c.element) - start;
    float along = offset.x * direction.x + offset.y * direction.y;
    // Drops the element itself and whatever lies behind, level with or at most 1 unit ahead of it,
    // so a neighbour in the same row is no target for Up or Down.
    if (c.selectable == from.selectable || along <= 1) continue;
    // The direction has length 1, so this is the sideways distance. Going down (0, 1) to an offset
    // of (30, 100): along 100, across 30, score 100 + 2 * 30 = 160, which loses to an element 150
    // straight below.
    float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    float score = along + OFF_LINE_WEIGHT * across;
    if (score < bestScore) {
      bestScore = score;
      best = &c;
    }
  }
  return best;
}

/// Scrolls the views around a newly focused element until it shows.
void Reveal(const UiTree::Element& element) {
  const Rect area = Rect::Enclosing(element.frame.rect.Corners(element.frame.toLayout));
  for (const GameObject* o = element.object->transform().Parent(); o; o = o->transform().Parent())
    if (auto* view = o->GetComponent<ScrollView>(); view && view->Enabled()) view->Reveal(area);
}

/// The arrow (or a pad's side) pressed this frame as a layout direction (y down), or none.
bool ArrowPressed(const Input& input, Vec2& direction) {
  struct Arrow {
    KeyName key;
    Vec2 direction;
  };
  // Asked every frame: the key names are made once.
  static const std::vector<Arrow> ARROWS = [] {
    std::vector<Arrow> arrows = {{"Up", {0, -1}}, {"Down", {0, 1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    for (int player = 1; player <= Gamepads::PLAYERS; ++player)
      for (bool right : {false, true}) arrows.push_back({Input::PadKey(player, right), {right ? 1.0f : -1.0f, 0}});
    return arrows;
  }();
  // The first match in the list wins, so two arrows pressed in one frame give one move, and the
  // keyboard goes before the pads.
  for (const Arrow& arrow : ARROWS)
    if (input.Pressed(arrow.key)) {
      direction = arrow.direction;
      return true;
    }
  return false;
}

/// Return or Space, which press the focused element.
bool SubmitPressed(const Input& input) {
  static const KeyName RETURN = "Return", SPACE = "Space";
  return input.Pressed(RETURN) || input.Pressed(SPACE);
}

}  // namespace

bool FocusNavigator::WantsKeys(const Input& input) {
  Vec2 direction;
  return ArrowPressed(input, direction) || SubmitPressed(input);
}

void FocusNavigator::Navigate(const UiTree& tree, const Input& input) {
  std::vector<Candidate> candidates = Candidates(tree);
  if (candidates.empty()) return;
  const Candidate* current = focused_ ? Find(candidates, focused_.Get()) : nullptr;
  Vec2 direction;
  bool arrow = ArrowPressed(input, direction);
  // Without a usable focus an arrow only places it on the first candidate, whatever its direction,
  // and a submit key does nothing.
  if (!current) {
    if (!arrow) return;
    focused_ = candidates.front().selectable;
    Reveal(*candidates.front().element);
    return;
  }
  // Submit goes before the arrows: with both in one frame the element is pressed and the focus
  // stays.
  if (SubmitPressed(input)) {
    current->selectable->Submit();
    return;
  }
  if (!arrow) return;
  // A sideways arrow is offered to the focused element first; the focus moves on only when Step
  // returns false.
  if (direction.y == 0 && current->selectable->Step(static_cast<int>(direction.x))) return;
  if (const Candidate* next = Nearest(candidates, *current, direction)) {
    focused_ = next->selectable;
    Reveal(*next->element);
  }
}

void FocusNavigator::DrawFocus(const UiTree& tree, Painter& painter, const Affine2& layoutToPixels) const {
  if (!focused_) return;
  for (const UiTree::Element& element : tree.Elements()) {
    if (element.object != &focused_->gameObject()) continue;
    // While the element is covered or scrolled away no frame is drawn, but the focus is kept.
    if (!tree.PressReaches(element)) return;
    Affine2 toPixels = layoutToPixels * element.frame.toLayout;
    const Rect& r = element.frame.rect;
    const float w = FRAME_WIDTH;
    // The bars lie outside the rectangle, and the top and bottom ones also fill the corners:
    // around a 100 by 40 element they are 112 wide and the side bars 40 high.
    for (const Rect& bar :
         {Rect{r.x - w, r.y - w, r.width + 2 * w, w}, Rect{r.x - w, r.y + r.height, r.width + 2 * w, w},
          Rect{r.x - w, r.y, w, r.height}, Rect{r.x + r.width, r.y, w, r.height}})
      painter.FillQuad(bar.Corners(toPixels), FRAME_COLOUR);
    return;
  }
}

}  // namespace eng
