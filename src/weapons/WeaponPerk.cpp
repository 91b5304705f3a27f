#include "weapons/WeaponPerk.h"

#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

void WeaponPerk::Reflect(eng::Fields& f) {
  f("image", image);
  f.State("ninja", ninja);
}
