#pragma once
#include "fighter/FighterSwitch.h"

class Ninja;

/// Replaces a fallen fighter by another one in mid-fight. A fighter that carries one does not
/// end the fight when it dies. Stand-in: the replacement itself is not built yet, so Begin does
/// nothing and the fight simply goes on.
class Switcher : public FighterSwitch {
  TB_COMPONENT(Switcher)
 public:
  void Begin(Ninja& dyingNinja) override;
};
