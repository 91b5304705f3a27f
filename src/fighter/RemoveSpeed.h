#pragma once
#include "fighter/BuffEffect.h"

/// The speed buff's effect: removes the fighter's speed record when its time is up. The jolt
/// perk places one under the weapon itself and binds it without moving it.
class RemoveSpeed : public BuffEffect {
  TB_COMPONENT(RemoveSpeed)
 public:
  /// With useNinjaTransform false the effect stays where it is; it only binds.
  void Init(char16_t id, Ninja& holder, bool useNinjaTransform = true);

 protected:
  void RemoveRecord(Ninja& holder, char16_t id) override;
};
