#pragma once
#include <functional>

#include "engine/core/Fields.h"

/// Small structs that are not components (the settings of one boss move, a catalogue row) list
/// their fields with Reflect, as components do. In data such a record is a JSON object of its
/// tunable fields; a field left out keeps its default, an unknown one is an error.
namespace record_io {
using Reflector = std::function<void(eng::Fields&)>;
/// Raises FieldError ("/field: why") on a value of the wrong shape or an unknown key.
void Read(const eng::Json& json, const Reflector& reflect, eng::FieldContext& context);
eng::Json Write(const Reflector& reflect);
}  // namespace record_io

/// The field codec of a record type.
template <class Record>
struct RecordCodec {
  static eng::Json ToJson(const Record& record) {
    Record copy = record;
    return record_io::Write([&copy](eng::Fields& f) { copy.Reflect(f); });
  }
  static void FromJson(const eng::Json& json, Record& record, eng::FieldContext& context) {
    Record fresh = record;
    record_io::Read(
        json, [&fresh](eng::Fields& f) { fresh.Reflect(f); }, context);
    record = std::move(fresh);
  }
};

/// Lets components reflect a record type; use at global scope after the type.
#define TB_RECORD(Record) \
  template <>             \
  struct eng::FieldCodec<Record> : RecordCodec<Record> {}
