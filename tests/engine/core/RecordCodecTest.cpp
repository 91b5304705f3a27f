/*
 * Reads and writes a plain record through RecordCodec, without an engine, to show how a renamed
 * field behaves. The old name is accepted on reading, only the new one is written, and a refused
 * read leaves the record as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/RecordCodec.h"

namespace {

/// A saved record whose field was renamed.
struct Throw {
  float impulse = 1;
  void Reflect(eng::Fields& f) { f("impulse", impulse).Unit("N s").AtLeast(0).Alias("velocity"); }
};

// Stands in for the engine while a record is read: paths and templates resolve to nothing, and the
// asset checks accept any name.
class NoContext final : public eng::FieldContext {
 public:
  eng::GameObject* ResolvePath(const std::string&) override { return nullptr; }
  std::shared_ptr<const eng::Template> LoadTemplate(const std::string&) override { return nullptr; }
  void CheckSprite(const std::string&) override {}
  void CheckSound(const std::string&) override {}
  void CheckFont(const std::string&) override {}
};

// Reads into the caller's record, so values from one call are still there in the next; an empty
// string means the read succeeded.
std::string ReadError(const char* json, Throw& record) {
  NoContext context;
  try {
    RecordCodec<Throw>::FromJson(eng::Json::parse(json), record, context);
  } catch (const eng::FieldError& e) {
    return e.what();
  }
  return "";
}

// Saves written before the rename still read; what is written carries the new name only.
TEST(RecordCodecTest, AnOldFieldNameReadsAndTheNewOneIsWritten) {
  Throw record;
  EXPECT_EQ(ReadError(R"({"velocity": 4})", record), "");
  EXPECT_EQ(record.impulse, 4);
  EXPECT_EQ(RecordCodec<Throw>::ToJson(record), eng::Json::parse(R"({"impulse": 4.0})"));
  // The path uses the key as the input spells it, here the old name, and the limit of the renamed
  // field still applies.
  EXPECT_EQ(ReadError(R"({"velocity": -1})", record), "/velocity: expected a number of at least 0, got -1");
  EXPECT_EQ(ReadError(R"({"velocity": 2, "impulse": 3})", record),
            "/impulse: \"velocity\" is the old name of \"impulse\"; give only one");
  EXPECT_EQ(record.impulse, 4) << "a refused record leaves the old values";
}

}  // namespace
