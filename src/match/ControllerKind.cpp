#include "match/ControllerKind.h"

const char* ControllerClassName(ControllerKind kind) {
  static constexpr const char* NAMES[] = TB_CONTROLLER_KIND_NAMES;
  return NAMES[static_cast<int>(kind)];
}
