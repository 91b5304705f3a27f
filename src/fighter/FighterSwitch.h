#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class Ninja;

/// Takes over when its fighter dies: instead of ending the fight, another fighter replaces the
/// fallen one. The boss's `Switcher` is one. The match answers its signals.
class FighterSwitch : public eng::Component {
 public:
  /// The newcomer takes the fallen fighter's place: the match re-links it at once.
  eng::Signal<Ninja&, Ninja&> replacing;
  /// The camera holds the boss framing (true) or follows the fighters again (false).
  eng::Signal<bool> bossFraming;

  virtual void Begin(Ninja& dyingNinja) = 0;
};
