#pragma once
#include "fighter/Ninja.h"

/// A summoned fighter on its summoner's side; its pieces hit only its target.
/// Stand-in: its own life is not built yet (joining the camera framing, leaving with its target,
/// fading out and vanishing at death), so it behaves as a plain fighter apart from the hit rule,
/// which already treats it as a shadow.
class ShadowNinja : public Ninja {
  TB_COMPONENT(ShadowNinja)
};
