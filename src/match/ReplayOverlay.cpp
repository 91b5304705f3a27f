/*
 * Offers a Leave action by name and passes it straight on to the running engine, keeping no state
 * itself.
 */
#include "match/ReplayOverlay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(ReplayOverlay);

void ReplayOverlay::Leave() { eng::Engine::Current().LeaveReplay(); }

void ReplayOverlay::Reflect(eng::Fields& f) { f.Action("Leave", &ReplayOverlay::Leave); }
