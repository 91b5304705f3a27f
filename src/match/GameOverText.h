#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The result banner of a fight: names the winner or a tie, and fades in over appearTime.
class GameOverText : public eng::Component {
  TB_COMPONENT(GameOverText)
 public:
  eng::Ref<eng::Text> text;  ///< the banner's text; Start requires it
  std::string youWin = "You Win!";
  std::string youLose = "You Lose";
  std::string p1Wins = "Player 1 Wins!";
  std::string p2Wins = "Player 2 Wins!";
  std::string tie = "Tie!";
  float appearTime = 1;  ///< how long the fade-in takes, s of game time

  /// Chooses the banner for the result, shows it and returns it.
  std::string SetText(bool p1Won, bool p2Won, bool p1IsAI, bool p2IsAI);

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  const std::string& Choose(bool p1Won, bool p2Won, bool p1IsAI, bool p2IsAI) const;
  void SetAlpha(float alpha);

  float timer = 0;
};
