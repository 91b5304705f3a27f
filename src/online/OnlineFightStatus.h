#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

/// The fight's online line (round trip and input delay, and when the other side is late) and
/// the Escape question "Leave the match?", answered with Enter or Escape. It reads the window's
/// own keys, which the fight never hears, so that nothing here changes the fight.
class OnlineFightStatus : public eng::Component {
  TB_COMPONENT(OnlineFightStatus)
 public:
  eng::Ref<eng::Text> line;            ///< required
  eng::Ref<eng::GameObject> question;  ///< the leave question, hidden until asked; required

  void Update() override;
  void Reflect(eng::Fields& f) override;
};
