#pragma once
#include "crates/CratePayload.h"

/// A crate that grants a timed defence buff: a record with id 'd' in the collector's defence list,
/// taken away again by the RemoveDefence effect that rides on the fighter meanwhile.
class AddDefence : public CratePayload {
  TB_COMPONENT(AddDefence)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'd';

  float defenceMultiplier = 2;     ///< divisor of the damage the collector takes
  eng::TemplateRef defenceEffect;  ///< a RemoveDefence

  void Reflect(eng::Fields& f) override;

 protected:
  void Collect(Ninja& collector) override;
};
