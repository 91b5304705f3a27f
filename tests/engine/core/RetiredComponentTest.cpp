/*
 * Covers a component type that was split in two: data that still names the old type must go on
 * working. A scene entry of the old type creates both successors and hands each field to the one
 * that has it, while assignments and listings by the old name reach the successors as well. Load
 * writes a scene with a single object, loads it and returns the error message or an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/FieldListing.h"
#include "engine/core/Fields.h"
#include "engine/core/Objects.h"

namespace {

class SplitHealth : public eng::Component {
  TB_COMPONENT(SplitHealth)
 public:
  float health = 1;
  void Reflect(eng::Fields& f) override { f("health", health).AtLeast(0); }
};
TB_REGISTER_COMPONENT(SplitHealth);

class SplitName : public eng::Component {
  TB_COMPONENT(SplitName)
 public:
  std::string label;
  // The alias links the old field "name" to label, so an entry of the old type can fill it without
  // knowing the new name.
  void Reflect(eng::Fields& f) override { f("label", label).Alias("name"); }
};
TB_REGISTER_COMPONENT(SplitName);

// WholeRecord has no class of its own; the name only stands for the two successors, which are
// given by their registered names.
TB_REGISTER_RETIRED_COMPONENT(WholeRecord, "SplitHealth", "SplitName");

class RetiredComponentTest : public test::EngineFixture {
 protected:
  void SetUp() override { StartEngine(content.Root()); }

  /// The message of loading a scene with one object of these components, or empty.
  std::string Load(const std::string& components) {
    // components must be the text of a JSON array; its first entry is then found at
    // /0/components/0, the path the error cases expect.
    content.Write("data/scenes/Old.json", R"([{"name": "Record", "components": )" + components + "}]");
    try {
      engine->LoadSceneNow("Old");
    } catch (const eng::DataError& e) {
      return e.Message();
    }
    return "";
  }
  test::TempContent content;
};

TEST_F(RetiredComponentTest, AnEntryOfTheOldTypeMakesEverySuccessorWithItsFields) {
  // Each successor gets only its own part: health goes to SplitHealth, and name reaches SplitName
  // as label.
  ASSERT_EQ(Load(R"([{"type": "WholeRecord", "fields": {"name": "Kai", "health": 5}}])"), "");
  auto* health = eng::FindObjectOfType<SplitHealth>();
  auto* name = eng::FindObjectOfType<SplitName>();
  ASSERT_NE(health, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(health->health, 5);
  EXPECT_EQ(name->label, "Kai");
  EXPECT_EQ(&health->gameObject(), &name->gameObject());

  ASSERT_EQ(Load(R"([{"type": "WholeRecord"}])"), "");
  EXPECT_NE(eng::FindObjectOfType<SplitName>(), nullptr) << "a successor is made without fields too";
}

// Errors speak in the terms of the file: the path points at the old entry, and an unknown field is
// reported for WholeRecord, not for a successor.
TEST_F(RetiredComponentTest, BadFieldsOfTheOldTypeNameTheFileAndPath) {
  const struct {
    const char* fields;
    const char* message;
  } cases[] = {
      {R"({"health": -1})", "data/scenes/Old.json: /0/components/0/fields/health: expected a number of at least 0"},
      {R"({"mana": 3})", "data/scenes/Old.json: /0/components/0/fields/mana: unknown field \"mana\" for WholeRecord"},
  };
  for (const auto& c : cases)
    EXPECT_NE(Load(std::string(R"([{"type": "WholeRecord", "fields": )") + c.fields + "}]").find(c.message),
              std::string::npos)
        << c.fields;
}

TEST_F(RetiredComponentTest, AnAssignmentToTheOldTypeReachesTheSuccessorWithTheField) {
  // The scene holds only the new types here, so the old name has to be resolved when the
  // assignment is made.
  ASSERT_EQ(Load(R"([{"type": "SplitHealth"}, {"type": "SplitName"}])"), "");
  EXPECT_EQ(eng::AssignField(scene(), "WholeRecord.name=Ren"), std::nullopt);
  EXPECT_EQ(eng::FindObjectOfType<SplitName>()->label, "Ren");
  EXPECT_EQ(eng::AssignField(scene(), "WholeRecord.health=7"), std::nullopt);
  EXPECT_EQ(eng::FindObjectOfType<SplitHealth>()->health, 7);
  EXPECT_EQ(eng::AssignField(scene(), "WholeRecord.mana=1"),
            (eng::AssignmentError{"WholeRecord has no tunable field \"mana\""}));
  // An object without components leaves no successor to assign to. This error sets its second
  // member to true, unlike the one for an unknown field above.
  ASSERT_EQ(Load("[]"), "");
  EXPECT_EQ(eng::AssignField(scene(), "WholeRecord.health=7"),
            (eng::AssignmentError{"no WholeRecord in the scene", true}));
}

// One request by the old name returns the fields of both successors in a single text, and the
// alias appears there as "formerly name".
TEST_F(RetiredComponentTest, TheFieldListingOfTheOldTypeShowsEverySuccessor) {
  const auto listing = eng::ListFields(scene(), "WholeRecord");
  ASSERT_TRUE(listing);
  EXPECT_NE(listing->find("SplitHealth: tunable fields"), std::string::npos) << *listing;
  EXPECT_NE(listing->find("label                     \"\"  (formerly name)"), std::string::npos) << *listing;
}

}  // namespace
