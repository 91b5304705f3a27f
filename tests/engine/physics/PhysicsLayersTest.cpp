/*
 * Starts the engine on different layer files and checks how layers get their names, how rule sets
 * switch collisions between layers, and how a bad file or template is refused. The fixture holds
 * back the engine's start, so that a test can first write its own layer file into a temporary
 * content folder; one test uses the game's own content instead. Failures are compared by their
 * text, which Error() takes out of the thrown DataError. The last test needs no engine and
 * exercises the store of ignored pairs directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "PhysicsTestObjects.h"
#include "engine/core/DataError.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/internal/CollisionRules.h"

namespace {

// Both rule sets speak of the same two layers but list them in opposite order, so undoing "apart"
// with "together" works only if a pair has no direction.
const char* const LAYERS = R"({
  "layers": {"Default": 0, "Ball": 3, "Floor": 4},
  "ruleSets": {"apart": [{"layers": ["Ball", "Floor"], "collide": false}],
               "together": [{"layers": ["Floor", "Ball"], "collide": true}]}
})";

class PhysicsLayersTest : public test::EngineFixture {
 protected:
  // Left empty to keep the base fixture from starting an engine before the test has chosen its
  // content.
  void SetUp() override {}
  void Start(const std::string& layers) {
    // The file has to be in place before the engine starts on this folder.
    content.Write("data/physics/layers.json", layers);
    StartEngine(content.Root());
  }
  // Gives the message of the DataError that load throws, or an empty text if it throws nothing.
  // Any other exception passes through and fails the test.
  std::string Error(const std::function<void()>& load) {
    try {
      load();
    } catch (const eng::DataError& e) {
      return e.Message();
    }
    return "";
  }
  test::TempContent content;
};

TEST_F(PhysicsLayersTest, TheGameNamesItsLayersAndRuleSets) {
  StartEngine(TILTBLADE_SOURCE_DIR);
  const struct {
    const char* name;
    int number;
  } layers[] = {{"Default", 0},           {"Weapon", 8}, {"Fighter", 9},
                {"WeaponAttachment", 10}, {"Crate", 11}, {"Projectile", 12}};
  for (const auto& layer : layers) EXPECT_EQ(eng::Physics2D::NameToLayer(layer.name), layer.number) << layer.name;
  // An unknown name gives -1, which cannot be mistaken for a layer, as those run from 0 to 31.
  EXPECT_EQ(eng::Physics2D::NameToLayer("Nobody"), -1);
  EXPECT_TRUE(eng::Physics2D::ApplyLayerRules("fight"));
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 9));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(9, 8));
  // The second set turns both pairs round again, so each set must state a pair it allows as well
  // as one it forbids; nothing is reset in between.
  EXPECT_TRUE(eng::Physics2D::ApplyLayerRules("fightOver"));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(9, 9));
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(eng::Physics2D::ApplyLayerRules("nosuchset"));
}

TEST_F(PhysicsLayersTest, AnObjectTakesALayerByNameOrNumberAndAnUnknownNameIsADataError) {
  Start(LAYERS);
  // The child uses the number 7, which the layer file does not name: a number is valid without a
  // name.
  content.Write("data/templates/named.json", R"({"name": "Named", "layer": "Floor", "children": [{"layer": 7}]})");
  content.Write("data/templates/misnamed.json", R"({"name": "Misnamed", "children": [{"layer": "Flor"}]})");
  content.Write("data/templates/outside.json", R"({"name": "Outside", "layer": 32})");
  eng::GameObject* named = eng::Instantiate(eng::LoadTemplate("named"));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->Layer(), 4);
  EXPECT_EQ(named->transform().Children()[0]->Layer(), 7);
  // The path points to the child that holds the misspelt name, and the known names are listed
  // alphabetically rather than by number.
  EXPECT_EQ(Error([&] { engine->templates().Load("misnamed"); }),
            "data/templates/misnamed.json: /children/0/layer: unknown layer \"Flor\" "
            "(data/physics/layers.json names Ball, Default, Floor)");
  EXPECT_EQ(Error([&] { engine->templates().Load("outside"); }),
            "data/templates/outside.json: /layer: expected a layer 0 to 31 or a layer name");
}

TEST_F(PhysicsLayersTest, ARuleSetAppliesInOrderAndStopsTwoLayersColliding) {
  Start(LAYERS);
  eng::GameObject* floor = test::Ground(scene());
  floor->SetLayer(4);
  // Resting height would be 1.0, so at 0.95 the ball starts slightly inside the floor and touches
  // it from the first step.
  eng::GameObject* ball = test::Ball(scene(), "Ball", {0, 0.95f});
  ball->SetLayer(3);
  Frames(5);
  ASSERT_EQ(test::LogOf(floor).Count("CollisionEnter", "Ball"), 1);

  EXPECT_TRUE(eng::Physics2D::ApplyLayerRules("apart"));
  Frames(2);
  EXPECT_EQ(test::LogOf(floor).Count("CollisionExit", "Ball"), 1);
  Frames(60);
  EXPECT_LT(ball->transform().Position().y, -1) << "the ball falls through the floor";

  EXPECT_TRUE(eng::Physics2D::ApplyLayerRules("together"));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(3, 4));
}

// Writing a bad file and starting on it does not throw; the error comes out of Boot().
TEST_F(PhysicsLayersTest, ABadLayerFileStopsTheBootWithTheFileAndThePath) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"[]", "/: expected {\"layers\": {...}, \"ruleSets\": {...}}"},
      {"{\"layer\": {}}", "/layer: unknown key \"layer\""},
      {"{\"layers\": {\"Big\": 32}}", "/layers/Big: expected a layer 0 to 31, got 32"},
      {"{\"layers\": {\"A\": 1, \"B\": 1}}", "/layers/B: layer 1 is already named \"A\""},
      {"{\"layers\": {\"A\": 1}, \"ruleSets\": {\"s\": [{\"layers\": [\"A\", \"Z\"], \"collide\": false}]}}",
       "/ruleSets/s/0/layers/1: unknown layer \"Z\""},
      {"{\"layers\": {\"A\": 1}, \"ruleSets\": {\"s\": [{\"layers\": [\"A\", \"A\"]}]}}",
       "/ruleSets/s/0/collide: expected true or false"},
      {"{\"layers\": {\"A\": 1}, \"ruleSets\": {\"s\": [{\"layers\": [\"A\"], \"collide\": true}]}}",
       "/ruleSets/s/0/layers: expected two layer names"},
      {"{\"layers\": ", "/: malformed JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Start(c.file);
    // Searching backwards from position 0 tests whether the message starts with the expected text,
    // so a parser's own details may follow "malformed JSON". Boot() runs a second time only to
    // print the message when the check fails.
    EXPECT_EQ(Error([&] { engine->Boot(); }).rfind(std::string("data/physics/layers.json: ") + c.message, 0), 0u)
        << Error([&] { engine->Boot(); });
  }
}

TEST(CollisionRulesTest, IgnoredPairsHoldWhateverTheOrderTheyComeAndGoIn) {
  eng::CollisionRules rules;
  // Out of order, named either way round, one of them twice.
  for (auto [a, b] : {std::pair{9u, 2u}, {1u, 7u}, {5u, 3u}, {2u, 9u}, {4u, 8u}, {7u, 6u}})
    rules.SetPairIgnored(a, b, true);
  // Undoes the pair that was set as 5 and 3, so the order of the arguments must not matter when
  // removing either.
  rules.SetPairIgnored(3, 5, false);
  rules.SetPairIgnored(8, 1, false);  // never ignored: changes nothing
  // 2 and 7 each belong to ignored pairs, but not to a common one, so they must not be reported as
  // ignored.
  const struct {
    uint32_t a, b;
    bool ignored;
  } cases[] = {{2, 9, true}, {9, 2, true},  {7, 1, true},  {5, 3, false}, {8, 4, true},
               {6, 7, true}, {1, 8, false}, {2, 7, false}, {9, 9, false}};
  for (const auto& c : cases) EXPECT_EQ(rules.PairIgnored(c.a, c.b), c.ignored) << c.a << " and " << c.b;
  // Forgetting 7 drops its pairs whichever side it was given on, 1 with 7 and 7 with 6, and leaves
  // 4 with 8 alone.
  rules.Forget(7);
  EXPECT_FALSE(rules.PairIgnored(1, 7));
  EXPECT_FALSE(rules.PairIgnored(6, 7));
  EXPECT_TRUE(rules.PairIgnored(4, 8));
}

}  // namespace
