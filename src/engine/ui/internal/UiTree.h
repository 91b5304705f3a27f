#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class GameObject;
class Scene;

/// A scene's UI flattened in drawing order (canvases by sortingOrder, then each tree parent
/// before children): every shown element with its frame and the clip of the scroll views above it.
class UiTree {
 public:
  struct Element {
    GameObject* object;
    RectTransform::Frame frame;
    std::optional<Rect> clip;  // layout units; none: not clipped
  };

  /// Says which of the scene's top objects take part; none: all.
  using RootFilter = std::function<bool(const GameObject& top)>;

  UiTree() = default;
  explicit UiTree(const Scene& scene, const RootFilter& admits = nullptr) { Build(scene, admits); }
  /// Flattens the scene's UI anew, reusing the room of the last build.
  void Build(const Scene& scene, const RootFilter& admits = nullptr);
  /// The object's topmost ancestor (itself at the top).
  static const GameObject& Top(const GameObject& object);
  const std::vector<Element>& Elements() const { return elements_; }
  /// The topmost element with a graphic that catches pointers at the point, or null.
  GameObject* Hit(Vec2 layoutPoint) const;
  /// The middle of an element's rectangle, in layout units.
  static Vec2 Centre(const Element& element);
  /// A press at the element's centre would reach it (or something inside it): it is on
  /// screen, not clipped away and not covered.
  bool PressReaches(const Element& element) const;
  /// The element's centre lies outside the scroll views it sits in: scrolling would show it.
  static bool ScrolledAway(const Element& element);

 private:
  void Visit(GameObject& object, const RectTransform::Frame& parent, const std::optional<Rect>& clip);
  struct Root {
    int order;
    size_t index;  // creation order, to break ties
    GameObject* canvas;
  };
  std::vector<Root> roots_;
  std::vector<Element> elements_;
};

}  // namespace eng
