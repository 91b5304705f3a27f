/*
 * Ties the parts of a dialogue line to their data keys, which existing data must match.
 */
#include "progression/DialogueStruct.h"

void DialogueStruct::Reflect(eng::Fields& f) {
  f("thumbnail", thumbnail);
  f("name", name);
  f("text", text);
  f("right", right);
}
