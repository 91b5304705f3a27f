#pragma once
#include "fighter/MultiplierRecord.h"

/// A factor on the damage a fighter's weapons deal, with its id.
class DamageMultiplier : public MultiplierRecordBase {
 public:
  /// The id of the record that the match gives each fighter (its attack setting); a fighter
  /// switch hands it on to the newcomer.
  static constexpr char16_t MATCH_ID = u'G';

  using MultiplierRecordBase::MultiplierRecordBase;
};
