/*
 * Converts a tactic to and from JSON, with one name table serving both directions.
 */
#include "ai/Tactic.h"

#include <iterator>

namespace {
// The position of a name is its TacticType value, for writing and for reading, so the order must
// follow the enum.
constexpr const char* TYPE_NAMES[] = {"attack", "escape", "chase"};
constexpr int TYPE_COUNT = static_cast<int>(std::size(TYPE_NAMES));
}  // namespace

const char* TacticTypeName(TacticType type) { return TYPE_NAMES[static_cast<int>(type)]; }

eng::Json eng::FieldCodec<Tactic>::ToJson(const Tactic& t) {
  return {{"isValid", t.isValid}, {"type", TacticTypeName(t.type)}, {"number", t.number}};
}

void eng::FieldCodec<Tactic>::FromJson(const eng::Json& j, Tactic& t, eng::FieldContext& context) {
  if (!j.is_object()) throw eng::FieldError("expected {\"isValid\", \"type\", \"number\"}, got " + j.dump());
  // Filling a local copy leaves t unchanged when a field throws. A missing key gets the default of
  // a new Tactic, such as number -1, and not the value t had before.
  Tactic read;
  if (j.contains("isValid")) FieldCodec<bool>::FromJson(j["isValid"], read.isValid, context);
  if (j.contains("number")) FieldCodec<int>::FromJson(j["number"], read.number, context);
  if (j.contains("type")) {
    std::string name;
    FieldCodec<std::string>::FromJson(j["type"], name, context);
    int index = 0;
    while (index < TYPE_COUNT && name != TYPE_NAMES[index]) ++index;
    if (index == TYPE_COUNT)
      throw eng::FieldError("expected a tactic type (attack, escape, chase), got " + j["type"].dump());
    read.type = static_cast<TacticType>(index);
  }
  t = read;
}
