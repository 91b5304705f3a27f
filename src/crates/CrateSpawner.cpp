#include "crates/CrateSpawner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(CrateSpawner);

void CrateSpawner::Reflect(eng::Fields& f) { f.State("ninjas", ninjas); }
