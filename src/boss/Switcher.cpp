#include "boss/Switcher.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(Switcher);

void Switcher::Begin(Ninja&) {}
