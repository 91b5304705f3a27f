#pragma once
#include <cstdint>

#include "engine/core/Fields.h"

namespace eng {

/// Tick counts (signed 64-bit) shown and set as whole JSON numbers.
template <>
struct FieldCodec<std::int64_t> {
  static Json ToJson(std::int64_t v) { return v; }
  static void FromJson(const Json& j, std::int64_t& v, FieldContext&) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number of ticks, got " + j.dump());
    v = j.get<std::int64_t>();
  }
};

}  // namespace eng
