#pragma once
#include "fighter/Ninja.h"

/// A summoned fighter on its summoner's side; its pieces hit only its target.
class ShadowNinja : public Ninja {
  TB_COMPONENT(ShadowNinja)
};
