#include "engine/ui/internal/PointerRouter.h"

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/internal/UiTree.h"

namespace eng {

namespace {

constexpr float DRAG_THRESHOLD = 10;  // layout units a held pointer moves before it drags

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject* object) {
  std::vector<Handler*> handlers;
  if (!object) return handlers;
  for (auto& c : object->Components())
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
  return handlers;
}

/// The hit object itself or its nearest ancestor with a handler of the kind.
template <class Handler>
GameObject* HandlerObject(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->transform().Parent())
    if (!HandlersOn<Handler>(o).empty()) return o;
  return nullptr;
}

template <class Handler, class Call>
void Send(const Ref<GameObject>& target, Call&& call) {
  for (Handler* h : HandlersOn<Handler>(target.Get())) call(*h);
}

}  // namespace

void PointerRouter::Down(const UiTree& tree, int id, Vec2 position) {
  GameObject* hit = tree.Hit(position);
  Press press{HandlerObject<PointerHandler>(hit), HandlerObject<DragHandler>(hit), position, position};
  presses_[id] = press;
  Send<PointerHandler>(press.pressed, [&](PointerHandler& h) { h.OnPointerDown(id, position); });
}

void PointerRouter::Move(int id, Vec2 position) {
  auto it = presses_.find(id);
  if (it == presses_.end() || position == it->second.last) return;
  Press& press = it->second;
  Vec2 delta = position - press.last;
  press.last = position;
  if (!press.dragging) {
    if (!press.draggable || Vec2::Distance(position, press.start) < DRAG_THRESHOLD) return;
    press.dragging = true;
    Send<DragHandler>(press.draggable, [&](DragHandler& h) { h.OnBeginDrag(id, position); });
    if (press.draggable.Get() != press.pressed.Get()) {
      // Dragging a list away from the row it started on: the row is let go, with no click.
      Send<PointerHandler>(press.pressed, [&](PointerHandler& h) { h.OnPointerUp(id, position); });
      press.pressed.Reset();
    }
    delta = position - press.start;
  }
  Send<DragHandler>(press.draggable, [&](DragHandler& h) { h.OnDrag(id, position, delta); });
}

void PointerRouter::Up(const UiTree& tree, int id, Vec2 position, bool canClick) {
  auto it = presses_.find(id);
  if (it == presses_.end()) return;
  Press press = it->second;
  presses_.erase(it);
  if (press.dragging) Send<DragHandler>(press.draggable, [&](DragHandler& h) { h.OnEndDrag(id, position); });
  if (!press.pressed) return;
  Send<PointerHandler>(press.pressed, [&](PointerHandler& h) { h.OnPointerUp(id, position); });
  if (canClick && HandlerObject<PointerHandler>(tree.Hit(position)) == press.pressed.Get())
    Send<PointerHandler>(press.pressed, [&](PointerHandler& h) { h.OnPointerClick(id, position); });
}

void PointerRouter::Wheel(const UiTree& tree, const Input& input) {
  auto mouse = input.Pointers().find(MOUSE_POINTER);
  if (input.Wheel() == Vec2{} || mouse == input.Pointers().end()) return;
  for (GameObject* o = tree.Hit(mouse->second.position); o; o = o->transform().Parent())
    if (auto* view = o->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) {
      view->Scroll(input.Wheel());
      return;
    }
}

bool PointerRouter::Idle(const Input& input) const {
  if (!presses_.empty() || input.Wheel() != Vec2{}) return false;
  for (const auto& [id, pointer] : input.Pointers())
    if (pointer.down || pointer.pressedThisFrame || pointer.releasedThisFrame) return false;
  return true;
}

void PointerRouter::Route(const UiTree& tree, const Input& input) {
  // Each press and release where and in the order it came: a slow frame can hold a whole
  // click and the next press, or a press and the mouse moving on.
  for (const PointerChange& change : input.PointerChanges()) {
    if (!change.down) {
      Up(tree, change.id, change.position, true);
      continue;
    }
    if (presses_.count(change.id)) Up(tree, change.id, change.position, false);  // its release never came
    Down(tree, change.id, change.position);
  }
  std::set<int> seen;
  for (const auto& [id, pointer] : input.Pointers()) {
    seen.insert(id);
    if (!presses_.count(id)) continue;
    if (pointer.down) Move(id, pointer.position);
    else Up(tree, id, pointer.position, false);  // held from before the input was reset
  }
  // Pointers that vanished without a release (input was reset): let go, no click.
  std::vector<int> gone;
  for (const auto& [id, press] : presses_)
    if (!seen.count(id)) gone.push_back(id);
  for (int id : gone) Up(tree, id, presses_[id].last, false);
  Wheel(tree, input);
}

}  // namespace eng
