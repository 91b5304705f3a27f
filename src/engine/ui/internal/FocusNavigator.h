#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Input;
class Painter;
class Selectable;
class UiTree;

/// Keyboard control of the menus. The arrow keys move a visible focus to the nearest button,
/// switch or slider in their direction that a press could reach; Return (or Space) presses the
/// focused one; Left and Right move a focused slider. A game pad's sides ("Pad1Left" ...) count
/// as Left and Right, so a pad works the menus too. The first arrow key focuses the first
/// element. Elements with `navigable` off, such as the fight's touch buttons, are passed over.
class FocusNavigator {
 public:
  /// True when this frame has a key for the navigator, so the UI is worth walking.
  static bool WantsKeys(const Input& input);
  void Navigate(const UiTree& tree, const Input& input);
  /// The element the focus was last moved to, or null.
  Selectable* Focused() const { return focused_.Get(); }
  /// A frame around the focused element.
  void DrawFocus(const UiTree& tree, Painter& painter, const Affine2& layoutToPixels) const;

 private:
  Ref<Selectable> focused_;
};

}  // namespace eng
