/*
 * Ends a speed buff by removing the holder's multiplier with the given id, and picks between the
 * base class's full Init and a bare Bind.
 */
#include "fighter/RemoveSpeed.h"

#include "engine/core/ComponentRegistry.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(RemoveSpeed);

void RemoveSpeed::Init(char16_t id, Ninja& holder, bool useNinjaTransform) {
  if (useNinjaTransform) BuffEffect::Init(id, holder);
  else Bind(id, holder);
}

void RemoveSpeed::RemoveRecord(Ninja& holder, char16_t id) { holder.RemoveSpeedMultiplier(id); }
