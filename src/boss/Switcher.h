#pragma once
#include "engine/core/Component.h"

class Ninja;

/// Replaces a fallen fighter by another one in mid-fight. A fighter that carries one does not
/// end the fight when it dies.
class Switcher : public eng::Component {
  TB_COMPONENT(Switcher)
 public:
  virtual void Begin(Ninja& dyingNinja);
};
