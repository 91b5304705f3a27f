#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class MovementButton;

/// A set of touch buttons laid over the whole display: player 1's pair, and player 2's in the
/// two-player set.
class ButtonsData : public eng::Component {
  TB_COMPONENT(ButtonsData)
 public:
  eng::Ref<MovementButton> p1Button1;
  eng::Ref<MovementButton> p1Button2;
  eng::Ref<MovementButton> p2Button1;
  eng::Ref<MovementButton> p2Button2;

  /// Places the set into parent's rectangle, covering it exactly.
  void Setup(eng::GameObject& parent);

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
