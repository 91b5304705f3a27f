#include "menus/TopBar.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(TopBar);

namespace {
int CountedUp(int from, int to, double t) { return static_cast<int>(from + (to - from) * t); }
}  // namespace

// A count-up asked for before the bar's first frame goes on.
void TopBar::Start() {
  if (countingUp) return;
  SetEnabled(false);
  Refresh();
}

void TopBar::Show(int gold, int silver) {
  if (goldText) goldText->text = std::to_string(gold);
  if (silverText) silverText->text = std::to_string(silver);
}

void TopBar::Refresh() {
  const Wallet& wallet = eng::Service<Wallet>::Get();
  Show(wallet.gold, wallet.silver);
}

void TopBar::Animate(int fromGold, int fromSilver) {
  originalGold = fromGold;
  originalSilver = fromSilver;
  animationStart = eng::Time::GameTime() - timer;
  countingUp = true;
  SetEnabled(true);
}

// The timer restarts from 0 at the end, so a later count-up runs its full length again. It is
// read off the game clock, which keeps sixty frames of a sixtieth adding up to a whole second.
void TopBar::Update() {
  double elapsed = eng::Time::GameTime() - animationStart;
  timer = static_cast<float>(elapsed);
  if (animationTime > elapsed) {
    const Wallet& wallet = eng::Service<Wallet>::Get();
    double t = elapsed / animationTime;
    Show(CountedUp(originalGold, wallet.gold, t), CountedUp(originalSilver, wallet.silver, t));
    return;
  }
  timer = 0;
  countingUp = false;
  Refresh();
  SetEnabled(false);
}

void TopBar::Reflect(eng::Fields& f) {
  f("goldText", goldText);
  f("silverText", silverText);
  f("animationTime", animationTime);
  f.State("originalGold", originalGold);
  f.State("originalSilver", originalSilver);
  f.State("timer", timer);
  f.State("countingUp", countingUp);
  f.Action("Refresh", &TopBar::Refresh);
}
