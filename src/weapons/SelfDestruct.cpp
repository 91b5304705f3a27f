/*
 * Offers destruction as a bindable action; the one registered takes no argument and removes the
 * component's own object.
 */
#include "weapons/SelfDestruct.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(SelfDestruct);

void SelfDestruct::DestroyGameObject(eng::GameObject* objectToDestroy) { eng::Destroy(objectToDestroy); }

void SelfDestruct::Reflect(eng::Fields& f) { f.Action("DestroyGameObject", &SelfDestruct::DestroyOwnObject); }
