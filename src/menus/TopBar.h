#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The currency bar at the top of the menus: gold and silver, counting up after a grant.
class TopBar : public eng::Component {
  TB_COMPONENT(TopBar)
 public:
  eng::Ref<eng::Text> goldText;
  eng::Ref<eng::Text> silverText;
  float animationTime = 2;  ///< seconds a count-up takes

  /// Shows the balances as they are now.
  void Refresh();
  /// Counts up from the given amounts to the balances as they are now.
  void Animate(int originalGold, int originalSilver);

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void Show(int gold, int silver);

  int originalGold = 0;
  int originalSilver = 0;
  float timer = 0;  ///< seconds into the count-up
  bool countingUp = false;
  double animationStart = 0;  ///< game time at which it began
};
