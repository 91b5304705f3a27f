#include "crates/Crate.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(Crate);
