/*
 * Registers the effect and passes its removal hook on to the holder, by record id.
 */
#include "fighter/RemoveDefence.h"

#include "engine/core/ComponentRegistry.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(RemoveDefence);

void RemoveDefence::RemoveRecord(Ninja& holder, char16_t id) { holder.RemoveDefenceMultiplier(id); }
