#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
struct GameOverPackage;

/// What a won fight paid: gold, silver and the weapons it unlocked (the level's and those of
/// the goals it reached).
class GameOverEarningsDisplay : public eng::Component {
  TB_COMPONENT(GameOverEarningsDisplay)
 public:
  eng::Ref<eng::Text> gold;
  eng::Ref<eng::Text> silver;
  eng::Ref<eng::Text> weapon;
  std::string unlocked = " Unlocked!";
  std::string separator = " & ";  // between two weapons' names

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  std::string UnlockedLine(const GameOverPackage& package) const;
};
