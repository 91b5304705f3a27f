#pragma once
#include <string>

#include "engine/core/Component.h"

/// The small home menu's two ways into a fight: two players on one keyboard, or practice
/// against a dummy that never moves.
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
