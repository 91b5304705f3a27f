/*
 * Registers player 1's controller, whose button queries are inline in the header.
 */
#include "fighter/P1NinjaController.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(P1NinjaController);
