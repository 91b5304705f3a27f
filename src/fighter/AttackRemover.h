#pragma once
#include "fighter/BuffEffect.h"

/// The attack buff's effect: removes the fighter's damage record when its time is up.
class AttackRemover : public BuffEffect {
  TB_COMPONENT(AttackRemover)
 protected:
  void RemoveRecord(Ninja& holder, char16_t id) override;
};
