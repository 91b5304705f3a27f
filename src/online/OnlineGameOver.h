#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

/// The game-over screen of an online fight: "Rematch" and "Leave" take the place of the local
/// buttons, and a line says what the other player does. Off the network it hides its own.
class OnlineGameOver : public eng::Component {
  TB_COMPONENT(OnlineGameOver)
 public:
  eng::Ref<eng::GameObject> retryButtons;   ///< the local fight's retry buttons; required
  eng::Ref<eng::GameObject> homeButton;     ///< required
  eng::Ref<eng::GameObject> onlineButtons;  ///< "Rematch" and "Leave"; required
  eng::Ref<eng::Text> line;                 ///< what the other player does; required

  void Rematch();
  void Leave();

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;
};
