#pragma once
#include "crates/CratePayload.h"

/// A crate that grants a timed speed buff: a record with id 's' in the collector's speed list,
/// taken away again by the RemoveSpeed effect that rides on the fighter meanwhile.
class AddSpeed : public CratePayload {
  TB_COMPONENT(AddSpeed)
 public:
  static constexpr char16_t MULTIPLIER_ID = u's';

  float speedMultiplier = 1.25f;  ///< factor on the collector's top speed
  eng::TemplateRef speedEffect;   ///< a RemoveSpeed

  void Reflect(eng::Fields& f) override;

 protected:
  void Collect(Ninja& collector) override;
};
