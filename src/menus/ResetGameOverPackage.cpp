#include "menus/ResetGameOverPackage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(ResetGameOverPackage);

void ResetGameOverPackage::Reset() { eng::Service<GameState>::Get().gameOverPackage = GameOverPackage{}; }

void ResetGameOverPackage::Reflect(eng::Fields& f) { f.Action("Reset", &ResetGameOverPackage::Reset); }
