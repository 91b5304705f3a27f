/*
 * Reads and writes a plain record through the reflector it is given, which hands each field to a
 * Fields visitor. One visitor fills fields from JSON and notes the keys it used, so leftovers can
 * be refused; the other collects fields into a JSON object.
 */
#include "engine/core/RecordCodec.h"

#include <set>
#include <string>

namespace record_io {

namespace {

/// Sets each field the JSON names and remembers which names it used.
class RecordReader final : public eng::Fields {
 public:
  RecordReader(const eng::Json& json, eng::FieldContext& context) : json_(json), context_(context) {}
  void Field(const char* name, eng::FieldAccess& access, bool tunable) override {
    // A field that is not tunable never marks its name as used, so JSON that names it fails as
    // unknown.
    if (!tunable) return;
    const char* key = name;
    try {
      const auto value = eng::FindFieldValue(json_, name, access.Hints());
      if (value == json_.end()) return;
      // The lookup also takes the field's hints, so errors and the used set go by the key found in
      // the data.
      key = value.key().c_str();
      used_.insert(value.key());
      access.Set(*value, context_);
    } catch (const eng::FieldError& e) {
      throw eng::FieldError("/" + std::string(key) + ": " + e.what());
    }
  }
  void CheckEveryKeyUsed() const {
    for (const auto& [key, value] : json_.items())
      if (!used_.contains(key)) throw eng::FieldError("/" + key + ": unknown field \"" + key + "\"");
  }

 private:
  const eng::Json& json_;
  eng::FieldContext& context_;
  std::set<std::string> used_;
};

class RecordWriter final : public eng::Fields {
 public:
  void Field(const char* name, eng::FieldAccess& access, bool tunable) override {
    if (tunable) out[name] = access.Get();
  }
  eng::Json out = eng::Json::object();
};

}  // namespace

// Fields are set before leftover keys are checked, so a throw can leave the target partly filled;
// RecordCodec::FromJson therefore reads into a copy.
void Read(const eng::Json& json, const Reflector& reflect, eng::FieldContext& context) {
  if (!json.is_object()) throw eng::FieldError(": expected an object, got " + json.dump());
  RecordReader reader(json, context);
  reflect(reader);
  reader.CheckEveryKeyUsed();
}

eng::Json Write(const Reflector& reflect) {
  RecordWriter writer;
  reflect(writer);
  return writer.out;
}

}  // namespace record_io
