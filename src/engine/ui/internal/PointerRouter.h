#pragma once
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Input;
class UiTree;

/// Turns each pointer's presses, moves and releases into UI events, every pointer on its own,
/// so two fingers can hold two buttons at once; the mouse wheel scrolls the view under the mouse.
class PointerRouter {
 public:
  void Route(const UiTree& tree, const Input& input);
  /// True when no pointer is pressed, held or released, nothing is held from before and the
  /// wheel is still.
  bool Idle(const Input& input) const;

 private:
  struct Press {
    Ref<GameObject> pressed;    // got the down; gets the up
    Ref<GameObject> draggable;  // would take a drag from here
    Vec2 start, last;
    bool dragging = false;
  };

  void Down(const UiTree& tree, int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(const UiTree& tree, int id, Vec2 position, bool canClick);
  void Wheel(const UiTree& tree, const Input& input);

  std::map<int, Press> presses_;
};

}  // namespace eng
