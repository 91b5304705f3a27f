/*
 * Raises its object's local height by speed times frame time, so at 10 half a second adds 5 units.
 */
#include "menus/Scroller.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "menus/LocalHeight.h"

TB_REGISTER_COMPONENT(Scroller);

void Scroller::Update() {
  LocalHeight::Set(gameObject(), LocalHeight::Get(gameObject()) + scrollSpeed * eng::Time::DeltaTime());
}

void Scroller::Reflect(eng::Fields& f) { f("scrollSpeed", scrollSpeed); }
