#pragma once
#include "fighter/MultiplierRecord.h"

/// A factor on the damage a fighter's weapons deal, with its id.
class DamageMultiplier : public MultiplierRecordBase {
 public:
  using MultiplierRecordBase::MultiplierRecordBase;
  void ChangeDamage(const DamageMultiplier& other) { Change(other); }
};
