#pragma once
#include "engine/core/Fields.h"

/// The three kinds of situation the tactical AI tells apart, seen from one fighter.
enum class TacticType { attack = 0, escape = 1, chase = 2 };

/// A move the tactical AI runs: its type and its number within the type.
struct Tactic {
  bool isValid = false;
  TacticType type = TacticType::attack;
  int number = -1;
};

const char* TacticTypeName(TacticType type);

/// Shows a tactic in dumps as {"isValid", "type", "number"}.
template <>
struct eng::FieldCodec<Tactic> {
  static eng::Json ToJson(const Tactic& t);
  static void FromJson(const eng::Json& j, Tactic& t, eng::FieldContext& context);
};
