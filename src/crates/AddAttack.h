#pragma once
#include "crates/CratePayload.h"

/// A crate that grants a timed damage buff: a record with id 'a' in the collector's damage list,
/// taken away again by the AttackRemover effect that rides on the fighter meanwhile.
class AddAttack : public CratePayload {
  TB_COMPONENT(AddAttack)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'a';

  float damageMultiplier = 2;     ///< factor on the damage the collector's weapons deal
  eng::TemplateRef attackEffect;  ///< a AttackRemover

  void Reflect(eng::Fields& f) override;

 protected:
  void Collect(Ninja& collector) override;
};
