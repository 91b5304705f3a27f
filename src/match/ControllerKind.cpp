/*
 * Converts a controller kind to its class name or command-line word, and back, by using the
 * enumerator's value as an index into two arrays expanded from the same table.
 */
#include "match/ControllerKind.h"

#include <iterator>

namespace {
constexpr const char* NAMES[] = TB_CONTROLLER_KIND_NAMES;
#define TB_CONTROLLER_KIND_WORD(kind, className, word) word,
constexpr const char* WORDS[] = {TB_CONTROLLER_KINDS(TB_CONTROLLER_KIND_WORD)};
#undef TB_CONTROLLER_KIND_WORD
}  // namespace

// The value indexes the array directly, so kind must be one of the table's enumerators.
const char* ControllerClassName(ControllerKind kind) { return NAMES[static_cast<int>(kind)]; }

std::optional<ControllerKind> ControllerKindNamed(std::string_view className) {
  for (int i = 0; i < static_cast<int>(std::size(NAMES)); ++i)
    if (className == NAMES[i]) return static_cast<ControllerKind>(i);
  return std::nullopt;
}

const char* ComputerWord(ControllerKind kind) { return WORDS[static_cast<int>(kind)]; }

std::vector<ControllerKind> ComputerKinds() {
  std::vector<ControllerKind> kinds;
  // Rows with a null word are skipped, which leaves empty, base, basic and advanced in table
  // order.
  for (int i = 0; i < static_cast<int>(std::size(WORDS)); ++i)
    if (WORDS[i]) kinds.push_back(static_cast<ControllerKind>(i));
  return kinds;
}
