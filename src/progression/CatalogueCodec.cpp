/*
 * Turns a list of catalogue rows, written inline or kept in a named file, into a series of calls
 * to a row reader. ForEachRow picks the source, ReadRows walks the array and refuses repeated
 * identifiers, and the reader it calls is expected to come back through ReadRow, which checks the
 * identifier key before the fields are filled. Errors grow on the way out: each layer puts its own
 * place in front of the message, so the final text leads from catalogue and file to row and field.
 */
#include "progression/CatalogueCodec.h"

#include <set>

#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Template.h"
#include "engine/runtime/Engine.h"

namespace catalogue_io {

namespace {

constexpr const char* CATALOGUE_PREFIX = "catalogue:";

/// The rows of data/catalogue/NAME.json.
eng::Json LoadCatalogueFile(const std::string& name, std::string& shownFile) {
  const eng::Content& content = eng::Engine::Current().content();
  const std::filesystem::path file = content.DataPath("catalogue/" + name + ".json");
  // The name comes from data, so both checks must pass before the file is opened.
  if (!eng::Content::SafeName(name) || !content.Holds(file))
    throw eng::FieldError("bad catalogue name \"" + name + "\"");
  // Set before reading, because the parse error and the caller's later row errors both show it.
  shownFile = content.Describe(file);
  try {
    return eng::ReadJsonFile(file, shownFile);
  } catch (const eng::DataError& e) {
    // ForEachRow calls this outside its own try block, so the catalogue name has to be added here.
    throw eng::FieldError("in catalogue \"" + name + "\": " + e.Message());
  }
}

void ReadRows(const eng::Json& rows, const std::function<void(const eng::Json&)>& readRow, const char* identifierKey) {
  if (!rows.is_array()) throw eng::FieldError("/: expected a list of rows");
  std::set<int> identifiers;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string at = "/" + std::to_string(i);
    try {
      readRow(rows[i]);
    } catch (const eng::FieldError& e) {
      throw eng::FieldError(at + e.what());
    }
    // Must follow readRow, which through ReadRow has checked that an object's key holds a whole
    // number. Identifiers 1, 2, 1 under "id" fail with "/2/id: the identifier 1 is used twice".
    const int identifier = rows[i][identifierKey].get<int>();
    if (!identifiers.insert(identifier).second)
      throw eng::FieldError(at + "/" + identifierKey + ": the identifier " + std::to_string(identifier) +
                            " is used twice");
  }
}

}  // namespace

// The message starts with a colon because ReadRows puts the row's place before it, as in "/3:
// every row needs...". A value that is not an object skips this check and is left to
// record_io::Read.
void ReadRow(const eng::Json& json, const Reflector& reflect, eng::FieldContext& context, const char* identifierKey) {
  if (json.is_object() && (!json.contains(identifierKey) || !json[identifierKey].is_number_integer()))
    throw eng::FieldError(std::string(": every row needs a whole-number \"") + identifierKey + "\"");
  record_io::Read(json, reflect, context);
}

eng::Json WriteRow(const Reflector& reflect) { return record_io::Write(reflect); }

void ForEachRow(const eng::Json& list, const std::function<void(const eng::Json&)>& readRow,
                const char* identifierKey) {
  const std::string prefix = CATALOGUE_PREFIX;
  if (!list.is_string()) {
    if (!list.is_array()) throw eng::FieldError("expected a list of rows or \"catalogue:NAME\", got " + list.dump());
    // A catalogue file's content goes straight to ReadRows too, so it must be an array itself and
    // cannot name another catalogue.
    ReadRows(list, readRow, identifierKey);
    return;
  }
  const std::string text = list.get<std::string>();
  if (text.rfind(prefix, 0) != 0) throw eng::FieldError("expected \"catalogue:NAME\", got " + list.dump());
  const std::string name = text.substr(prefix.size());
  std::string shownFile;
  const eng::Json rows = LoadCatalogueFile(name, shownFile);
  try {
    ReadRows(rows, readRow, identifierKey);
  } catch (const eng::FieldError& e) {
    throw eng::FieldError("in catalogue \"" + name + "\": " + shownFile + ": " + e.what());
  }
}

}  // namespace catalogue_io
