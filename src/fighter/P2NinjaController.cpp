/*
 * Registers player 2's controller, which differs from player 1's in keys and pad number.
 */
#include "fighter/P2NinjaController.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(P2NinjaController);
