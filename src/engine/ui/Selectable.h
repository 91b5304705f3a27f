#pragma once
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Image;

/// What buttons, switches and sliders share: the interactable flag, the pressed state per
/// pointer, the highlight while the mouse is over it or the keyboard focus is on it, and the
/// state tints on the image they drive (by default the one on their object).
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool navigable = true;  ///< the keyboard focus may land on it (off for the fight's touch buttons)
  Ref<Image> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.88f, 0.94f, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  enum class State { normal, highlighted, pressed, disabled };

  /// Held down by at least one pointer (only counted while interactable).
  bool IsPressed() const { return !pointersDown_.empty(); }
  /// The mouse is over it or the keyboard focus is on it; the UI sets it every frame.
  void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }
  State CurrentState() const {
    return !interactable  ? State::disabled
           : IsPressed()  ? State::pressed
           : highlighted_ ? State::highlighted
                          : State::normal;
  }
  /// What the Return key does to the focused element (a click, a flip); nothing by default.
  virtual void Submit() {}
  /// What the Left and Right keys do to the focused element; false when they move the focus instead.
  virtual bool Step(int) { return false; }
  /// Shows the current state on the driven image; the UI calls it every frame.
  virtual void RefreshLook();

  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnPointerUp(int pointerId, Vec2 position) override;
  void OnDisable() override { pointersDown_.clear(); }
  void Reflect(Fields& f) override;

 protected:
  /// The image the looks go to: targetGraphic, else the image on this object.
  Image* DrivenImage() const;
  Color TintFor(State state) const;
  /// Interactable and switched on.
  bool Usable() const { return interactable && IsActiveAndEnabled(); }

 private:
  std::set<int> pointersDown_;
  bool highlighted_ = false;
};

}  // namespace eng
