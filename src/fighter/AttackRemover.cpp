/*
 * Ends an attack buff by removing the fighter's damage multiplier with its id.
 */
#include "fighter/AttackRemover.h"

#include "engine/core/ComponentRegistry.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(AttackRemover);

void AttackRemover::RemoveRecord(Ninja& holder, char16_t id) { holder.RemoveDamageMultiplier(id); }
