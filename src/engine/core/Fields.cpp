/*
 * Words a field's range for messages and listings, and finds a field's value in a JSON object
 * under its present or older name.
 */
#include "engine/core/Fields.h"

#include <cstdio>

namespace eng {

namespace {
// Bounds as people write them: float bounds print as 0.005, not 0.004999999888241291.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}
}  // namespace

std::string detail::RangeText(const FieldHints& hints) {
  // An infinite bound means that side is open; callers ask Limited() first, so at least one side
  // is finite.
  if (hints.high == std::numeric_limits<double>::infinity()) return "at least " + Number(hints.low);
  if (hints.low == -std::numeric_limits<double>::infinity()) return "at most " + Number(hints.high);
  return Number(hints.low) + " to " + Number(hints.high);
}

Json::const_iterator FindFieldValue(const Json& object, const char* name, const FieldHints& hints) {
  const auto value = object.find(name);
  if (!hints.alias) return value;
  const auto old = object.find(hints.alias);
  if (value != object.end() && old != object.end())
    throw FieldError("\"" + std::string(hints.alias) + "\" is the old name of \"" + name + "\"; give only one");
  // With neither name present, old is end() too, so end() is returned.
  return value != object.end() ? value : old;
}

}  // namespace eng
