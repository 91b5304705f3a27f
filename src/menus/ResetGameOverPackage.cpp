/*
 * Replaces the shared result's game-over package with a newly built one, so its fields go back to
 * their defaults.
 */
#include "menus/ResetGameOverPackage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "match/FightResult.h"

TB_REGISTER_COMPONENT(ResetGameOverPackage);

void ResetGameOverPackage::Reset() { eng::Service<FightResult>::Get().gameOverPackage = GameOverPackage{}; }

void ResetGameOverPackage::Reflect(eng::Fields& f) { f.Action("Reset", &ResetGameOverPackage::Reset); }
