/*
 * Registers the stun bar component, which starts disabled, and exposes its bar reference as a
 * field.
 */
#include "fighter/StunDisplay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/ProgressBar.h"

TB_REGISTER_COMPONENT(StunDisplay);

void StunDisplay::Reflect(eng::Fields& f) { f("bar", bar); }
