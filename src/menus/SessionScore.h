#pragma once
#include <string>

#include "engine/core/Component.h"

class FightResult;
class FightSetup;

/// The game-over line of two people playing together: each one's wins since they sat down
/// (the count starts again at Home). Empty for a fight against the computer.
class SessionScore : public eng::Component {
  TB_COMPONENT(SessionScore)
 public:
  static std::string Line(const FightSetup& setup, const FightResult& result);

  void Start() override;
  void Reflect(eng::Fields&) override {}
};
