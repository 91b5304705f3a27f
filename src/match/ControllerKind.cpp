#include "match/ControllerKind.h"

#include <initializer_list>

const char* ControllerClassName(ControllerKind kind) {
  static const std::initializer_list<const char*> names = TB_CONTROLLER_KIND_NAMES;
  return names.begin()[static_cast<int>(kind)];
}
