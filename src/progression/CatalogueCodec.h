#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

/// Catalogue rows are small structs that list their fields with Reflect, as components do.
/// In data a row is a JSON object that must name its "identifier" (or the key the row type gives
/// as IDENTIFIER_KEY); a list of rows is written
/// inline or as "catalogue:NAME" for the table in data/catalogue/NAME.json. Identifiers are
/// unique within one list. A row that derives values from its fields does so in AfterRead(),
/// which runs once the fields are read and raises FieldError on bad data.
namespace catalogue_io {
using Reflector = std::function<void(eng::Fields&)>;
constexpr const char* DEFAULT_IDENTIFIER_KEY = "identifier";
void ReadRow(const eng::Json& json, const Reflector& reflect, eng::FieldContext& context, const char* identifierKey);
eng::Json WriteRow(const Reflector& reflect);
/// Hands each row of an inline list or a catalogue file to readRow; errors name the row.
void ForEachRow(const eng::Json& list, const std::function<void(const eng::Json&)>& readRow, const char* identifierKey);

template <class Row>
constexpr const char* IdentifierKey() {
  if constexpr (requires { Row::IDENTIFIER_KEY; }) return Row::IDENTIFIER_KEY;
  else return DEFAULT_IDENTIFIER_KEY;
}
}  // namespace catalogue_io

/// The field codec of a row type and of lists of it.
template <class Row>
struct CatalogueCodec {
  static eng::Json ToJson(const Row& row) {
    Row copy = row;
    return catalogue_io::WriteRow([&copy](eng::Fields& f) { copy.Reflect(f); });
  }
  static void FromJson(const eng::Json& json, Row& row, eng::FieldContext& context) {
    Row fresh;
    catalogue_io::ReadRow(
        json, [&fresh](eng::Fields& f) { fresh.Reflect(f); }, context, catalogue_io::IdentifierKey<Row>());
    if constexpr (requires { fresh.AfterRead(); }) fresh.AfterRead();
    row = std::move(fresh);
  }
  static eng::Json ToJson(const std::vector<Row>& rows) {
    eng::Json out = eng::Json::array();
    for (const Row& row : rows) out.push_back(ToJson(row));
    return out;
  }
  static void FromJson(const eng::Json& json, std::vector<Row>& rows, eng::FieldContext& context) {
    std::vector<Row> read;
    catalogue_io::ForEachRow(
        json,
        [&](const eng::Json& item) {
          Row row;
          FromJson(item, row, context);
          read.push_back(std::move(row));
        },
        catalogue_io::IdentifierKey<Row>());
    rows = std::move(read);
  }
};

/// Lets components reflect a row type and lists of it; use at global scope after the row type.
#define TB_CATALOGUE_ROW(Row)                           \
  template <>                                           \
  struct eng::FieldCodec<Row> : CatalogueCodec<Row> {}; \
  template <>                                           \
  struct eng::FieldCodec<std::vector<Row>> : CatalogueCodec<Row> {}
