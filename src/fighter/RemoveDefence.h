#pragma once
#include "fighter/BuffEffect.h"

/// The defence buff's effect: removes the fighter's defence record when its time is up.
class RemoveDefence : public BuffEffect {
  TB_COMPONENT(RemoveDefence)
 protected:
  void RemoveRecord(Ninja& holder, char16_t id) override;
};
