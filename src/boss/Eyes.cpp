/*
 * Shifts the eyes by a fixed distance towards the opponent's current position, and leaves them
 * where they are without one.
 */
#include "boss/Eyes.h"

#include "boss/Eclipse.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

TB_REGISTER_COMPONENT(Eyes);

void Eyes::Start() { originalPosition = transform().LocalPosition().XY(); }

void Eyes::Update() {
  if (!eclipse || !eclipse->otherNinja) return;
  const eng::Vec2 d = eclipse->otherNinja->transform().Position().XY() - transform().Position().XY();
  // Measured from the rest place, not the current one, so shifts never add up over frames.
  const eng::Vec2 p = originalPosition + d.Normalized() * movementAmount;
  transform().SetLocalPosition({p.x, p.y, 0});
}

void Eyes::Reflect(eng::Fields& f) {
  f("eclipse", eclipse);
  f("movementAmount", movementAmount);
  f.State("originalPosition", originalPosition);
}
