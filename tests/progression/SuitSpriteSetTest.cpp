/*
 * Checks how a suit row turns into a fighter: its template is copied, dressed in the pictures of
 * the suit's set and named after the suit. The fixture writes small sprites and a template into
 * temporary content, and each test assigns one row as JSON text to SuitManager, then looks at the
 * suit's "ninja" and "fighter" templates.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/SuitManager.h"

namespace test {
namespace {

/// A suit is a row naming a fighter template and the folder of its pictures.
class SuitSpriteSetTest : public EngineFixture {
 protected:
  void SetUp() override {
    StartEngine(content.Root());
    // The red folder has no spark, because a set replaces only the pictures on the root object and
    // the child keeps its own.
    for (const char* sprite : {"plain/body", "plain/arm", "plain/spark", "red/body", "red/arm"})
      content.Write(std::string("assets/sprites/") + sprite + ".svg",
                    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    content.Write("data/templates/guy.json", R"({"name": "Guy", "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "sprite:plain/body"}},
      {"type": "SpriteRenderer", "fields": {"sprite": "sprite:plain/arm"}}],
      "children": [{"name": "Spark", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprite:plain/spark"}}]}]})");
    Create("Suits")->AddComponent<SuitManager>();
  }

  // Replaces the whole suit list with one row. The result refers into that list, so a second call
  // would leave an earlier result dangling or changed.
  const SuitManager::SuitInfo& ReadSuit(const std::string& row) {
    EXPECT_EQ(eng::AssignField(scene(), "SuitManager.allSuits=[" + row + "]"), std::nullopt);
    return eng::Service<SuitManager>::Get().allSuits.at(0);
  }

  // Lists the object's own renderers in component order and leaves out its children, which is why
  // the Spark child is checked separately.
  static std::vector<std::string> Sprites(eng::GameObject& object) {
    std::vector<std::string> names;
    for (auto* renderer : object.GetComponents<eng::SpriteRenderer>()) names.push_back(renderer->sprite.name);
    return names;
  }

  TempContent content;
};

TEST_F(SuitSpriteSetTest, TheSetDressesTheRootAndTheFighterIsNamedAfterTheSuit) {
  const auto& suit =
      ReadSuit(R"({"identifier": 3, "name": "Crimson", "fighter": {"template": "guy"}, "spriteSet": "red"})");
  eng::GameObject* dressed = eng::Instantiate(suit.ninja);
  ASSERT_NE(dressed, nullptr);
  EXPECT_EQ(dressed->name, "Crimson Guy");
  EXPECT_EQ(Sprites(*dressed), (std::vector<std::string>{"red/body", "red/arm"}));
  EXPECT_EQ(Sprites(*dressed->FindChild("Spark")), std::vector<std::string>{"plain/spark"}) << "children keep theirs";

  // Made after the dressed fighter, so a set applied to the shared template instead of a copy
  // would show here as red sprites.
  eng::GameObject* plain = eng::Instantiate(suit.fighter);
  EXPECT_EQ(plain->name, "Guy");
  EXPECT_EQ(Sprites(*plain), (std::vector<std::string>{"plain/body", "plain/arm"})) << "the template stays as it is";
}

TEST_F(SuitSpriteSetTest, WithoutASetTheSuitWearsTheFighterAsItIs) {
  const auto& suit = ReadSuit(R"({"identifier": 0, "name": "Plain", "fighter": {"template": "guy"}})");
  // Comparing the targets shows that no copy is made when there is nothing to dress: both fields
  // lead to the same object.
  EXPECT_EQ(suit.ninja.target, suit.fighter.target);
}

}  // namespace
}  // namespace test
