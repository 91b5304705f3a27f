#pragma once
#include "fighter/MultiplierRecord.h"

/// A factor on the fighter's top speed, with its id.
class SpeedMultiplier : public MultiplierRecordBase {
 public:
  using MultiplierRecordBase::MultiplierRecordBase;
};
