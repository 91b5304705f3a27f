#pragma once
#include "crates/CratePayload.h"

/// A crate that heals the collector at once, up to its starting health. It is used up even on
/// a fighter at full health.
class AddHealth : public CratePayload {
  TB_COMPONENT(AddHealth)
 public:
  float healthAdded = 15;  ///< health points restored
  bool added = false;      ///< used already: a second contact before the crate is gone does nothing

  void Reflect(eng::Fields& f) override;

 protected:
  void Collect(Ninja& collector) override;
};
