#pragma once
#include <string>

#include "engine/core/Component.h"

/// The small home menu's two ways into a fight: two players on one keyboard, or practice
/// against a dummy that never presses a button.
/// Stand-in: the level select and quick-match menus are not built yet; this is how a fight
/// starts until they are.
class MatchLauncher : public eng::Component {
  TB_COMPONENT(MatchLauncher)
 public:
  std::string fightScene = "Hills";

  void TwoPlayers();
  void Practice();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  void Launch(bool twoPlayers);
};
