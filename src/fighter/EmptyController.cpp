/*
 * Registers the controller whose two buttons read as never pressed.
 */
#include "fighter/EmptyController.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(EmptyController);
