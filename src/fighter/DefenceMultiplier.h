#pragma once
#include "fighter/MultiplierRecord.h"

/// A factor on the damage a fighter takes (a divisor), with its id.
class DefenceMultiplier : public MultiplierRecordBase {
 public:
  using MultiplierRecordBase::MultiplierRecordBase;
};
