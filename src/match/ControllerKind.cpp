/*
 * Maps each controller kind to its class name and back, both through one array indexed by the enum
 * value, so the directions agree.
 */
#include "match/ControllerKind.h"

#include <iterator>

namespace {
constexpr const char* NAMES[] = TB_CONTROLLER_KIND_NAMES;
}

const char* ControllerClassName(ControllerKind kind) { return NAMES[static_cast<int>(kind)]; }

std::optional<ControllerKind> ControllerKindNamed(std::string_view className) {
  for (int i = 0; i < static_cast<int>(std::size(NAMES)); ++i)
    if (className == NAMES[i]) return static_cast<ControllerKind>(i);
  return std::nullopt;
}
