/*
 * Ties a timed effect to one record of a fighter by id. Binding must come before the time runs
 * out, since RemoveSelf hands the stored holder and id to the subclass's RemoveRecord.
 */
#include "fighter/BuffEffect.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"

void BuffEffect::Init(char16_t id, Ninja& holder) {
  Bind(id, holder);
  transform().SetPosition(holder.transform().LocalPosition());
  transform().SetParent(&holder.gameObject(), true);
}

void BuffEffect::Bind(char16_t id, Ninja& holder) {
  multiplierId = id;
  ninja = &holder;
}

void BuffEffect::Start() {
  SetEnabled(false);
  Invoke([this] { RemoveSelf(); }, time);
}

void BuffEffect::RemoveSelf() {
  // Without a holder there is no record to take out, but the effect's object is still destroyed.
  if (ninja) RemoveRecord(*ninja, multiplierId);
  eng::Destroy(&gameObject());
}

void BuffEffect::Reflect(eng::Fields& f) {
  f("time", time).Unit("s").AtLeast(0);
  f.StateValue("multiplierId", std::string(1, static_cast<char>(multiplierId)));
  f.State("ninja", ninja);
}
