/*
 * Registers the vertical parallax component; the movement comes from AxisParallax.
 */
#include "match/YParallax.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(YParallax);
