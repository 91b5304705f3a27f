#pragma once
#include "engine/core/Component.h"

class Ninja;

/// Takes over when its fighter dies: instead of ending the fight, another fighter replaces the
/// fallen one. The boss's `Switcher` is one.
class FighterSwitch : public eng::Component {
 public:
  virtual void Begin(Ninja& dyingNinja) = 0;
};
