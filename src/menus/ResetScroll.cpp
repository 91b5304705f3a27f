/*
 * Watches the object's height each frame and changes it only at the end of a loop.
 */
#include "menus/ResetScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "menus/LocalHeight.h"

TB_REGISTER_COMPONENT(ResetScroll);

void ResetScroll::Update() {
  float y = LocalHeight::Get(gameObject());
  // Goes back by the loop's length, not to startPosition, to keep the overshoot: 51.5 becomes
  // -50.9 with the defaults.
  if (y >= endPosition) LocalHeight::Set(gameObject(), y - (endPosition - startPosition));
}

void ResetScroll::Reflect(eng::Fields& f) {
  f("endPosition", endPosition);
  f("startPosition", startPosition);
}
