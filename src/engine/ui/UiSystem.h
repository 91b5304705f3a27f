#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Content;
class GameObject;
class Input;
class LayoutGroup;
class Painter;
class PointerRouter;
class UiTree;
class Scene;
class FocusNavigator;
class Selectable;

/// The UI service: lays out canvases, routes pointers to UI elements and draws the canvases.
/// Works without a window, so input scripts can tap buttons in headless runs.
class UiSystem {
 public:
  explicit UiSystem(const Content& content);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// Lays out, sends this frame's pointer events (topmost element first: canvas order, then
  /// drawing order), moves the keyboard focus, and shows every button's, switch's and slider's
  /// state (highlighted under the mouse and under the focus). With `admits`, only the UI under
  /// the scene's top objects it admits takes part.
  void ProcessPointers(Scene& scene, Input& input, const std::function<bool(const GameObject& top)>& admits = nullptr);
  /// Runs the layout groups (sizes to content deepest first, then places children from the
  /// outermost group in) and keeps scroll views' content inside.
  void UpdateLayout(Scene& scene);
  /// Draws every enabled canvas, lowest sortingOrder first, and the keyboard focus on top.
  void Draw(Scene& scene, Painter& painter);
  /// The topmost element that catches pointers at a layout point, or null.
  GameObject* ElementAt(const Scene& scene, Vec2 layoutPoint) const;
  /// The centre, in layout units, of the first interactable button or switch on screen whose
  /// label (a text on it or below it) reads `label`, case ignored, and that a press at its
  /// centre would reach (not covered, not clipped away).
  std::optional<Vec2> LabelledButtonCentre(Scene& scene, const std::string& label);

 private:
  void UpdateHover(const UiTree& tree, const Input& input);

  std::unique_ptr<PointerRouter> router_;
  std::unique_ptr<FocusNavigator> navigator_;
  Ref<Selectable> hovered_;
  std::optional<Vec2> lastMouse_;

  struct Group {
    int order;     // minus the depth: deepest first
    size_t index;  // creation order, to break ties
    LayoutGroup* group;
  };
  std::vector<Group> groups_;      // reused by every layout
  std::unique_ptr<UiTree> drawn_;  // reused by every drawn frame
};

}  // namespace eng
