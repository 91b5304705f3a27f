#include "weapons/ShadowNinja.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(ShadowNinja);
