#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectOffset.h"

namespace eng {

class RectTransform;

/// Places the active children of its element that have a RectTransform. Placed children get
/// their anchors set to the group's top-left corner and their position and size written.
/// The UI runs every group once a frame, before pointers are handled and before drawing.
class LayoutGroup : public Component {
 public:
  enum class Alignment {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
  };

  RectOffset padding;
  Alignment childAlignment = Alignment::upperLeft;
  bool fitToContent = false;  // resize this element along the layout's growth axis to hold the children

  /// Resizes this element to its children when fitToContent is set (runs deepest groups first).
  void FitToContent();
  /// Positions (and, where asked, sizes) the children.
  void ArrangeChildren();

  void Reflect(Fields& f) override;

 protected:
  /// A child with the size it asks for, in the group's coordinates.
  struct Item {
    RectTransform* rect;
    Vec2 size;
  };
  /// Sizes and top-left corners (offsets from the group's top-left) for the items; returns the
  /// size they take together.
  virtual Vec2 Arrange(std::vector<Item>& items, const Rect& inner, std::vector<Vec2>& corners) const = 0;
  /// Which axes fitToContent changes.
  virtual bool FitsWidth() const = 0;
  virtual bool FitsHeight() const = 0;
  /// 0, 0.5 or 1 on each axis for the alignment.
  Vec2 AlignmentFraction() const;

 private:
  std::vector<Item> Items() const;
  Rect InnerRect(Vec2 size) const;
};

}  // namespace eng
