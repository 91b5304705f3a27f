/*
 * Writes small JSON templates and scenes into a temporary content folder, loads them through the
 * engine and checks the resulting objects or the error text. One sample component declares its
 * fields in Reflect, and the loader takes names, ranges, old names and enum values from that
 * declaration. Where objects are wanted, a test instantiates the template and reads the fields
 * back; for bad data it looks at the DataError thrown or at what remains in the scene. The engine
 * has to start on the temporary folder before a load can find these files.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {

/// A component with one field of every kind the loader reads.
class Sample : public eng::Component {
  TB_COMPONENT(Sample)

 public:
  float strength = 35;
  int count = 0;
  std::string text;
  eng::Vec2 offset;
  eng::Color tint;
  eng::Ref<eng::GameObject> target;
  eng::Ref<Sample> peer;
  eng::TemplateRef spawn;
  std::vector<float> weights;
  enum class Mode { calm, angry } mode = Mode::calm;
  bool awake = false;
  // Binds the JSON keys to the members, so a key missing here is refused as unknown. The limits
  // are inclusive and apply to both coordinates of offset and to the single entries of weights:
  // [0.5, 1.5] fails on its second entry.
  void Reflect(eng::Fields& f) override {
    f("strength", strength).Unit("N m").AtLeast(0).Alias("power");
    f("count", count).Range(0, 9);
    f("text", text);
    f("offset", offset).Unit("m").Range(-10, 10);
    f("tint", tint);
    f("target", target);
    f("peer", peer);
    f("spawn", spawn);
    f("weights", weights).Range(0, 1);
    // The names stand in the order of the enumerators, so "angry", the second name, loads as
    // Mode::angry; changing one order without the other would load wrong modes.
    f.Enum("mode", mode, {"calm", "angry"});
    f.State("awake", awake);
  }
  void Awake() override { awake = true; }
};
TB_REGISTER_COMPONENT(Sample);

class TemplateTest : public test::EngineFixture {
 protected:
  void SetUp() override { StartEngine(content.Root()); }
  // Returns the message of the DataError that loading raised, or an empty string when the template
  // loads. Other exceptions pass through and fail the test.
  std::string LoadError(const std::string& name) {
    try {
      engine->templates().Load(name);
    } catch (const eng::DataError& e) {
      return e.Message();
    }
    return "";
  }
  test::TempContent content;
};

TEST_F(TemplateTest, InstantiateReadsEveryFieldKindAndResolvesReferencesInTheTree) {
  content.Write("data/templates/leaf.json", R"({"name": "Leaf"})");
  content.Write("data/templates/tree.json", R"({
    "name": "Root", "tag": "Player", "layer": 9,
    "components": [{"type": "Sample", "fields": {
      "strength": 40, "count": 3, "text": "hi", "offset": {"x": 1, "y": 2}, "tint": "#ff000080",
      "target": {"ref": "Arm/Hand"}, "peer": {"ref": "Arm"}, "spawn": {"template": "leaf"},
      "weights": [0.4, 0.2, 0.4], "mode": "angry"}}],
    "children": [{"name": "Arm", "transform": {"position": [1, 0], "rotation": 90},
                  "components": [{"type": "Sample"}],
                  "children": [{"name": "Hand"}, {"template": "leaf", "name": "Twig"}]}]
  })");
  auto* root = eng::Instantiate(eng::LoadTemplate("tree"), eng::Vec3(5, 5), 0);
  ASSERT_NE(root, nullptr);
  auto* s = root->GetComponent<Sample>();
  EXPECT_TRUE(s->awake);
  EXPECT_EQ(root->tag, "Player");
  EXPECT_EQ(root->Layer(), 9);
  EXPECT_EQ(s->strength, 40);
  EXPECT_EQ(s->count, 3);
  EXPECT_EQ(s->offset, eng::Vec2(1, 2));
  // The last two hex digits are alpha: 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(s->target->name, "Hand");
  EXPECT_EQ(s->peer.Get(), root->FindChild("Arm")->GetComponent<Sample>());
  // A template goes by its file name, leaf, while the name of its root object is Leaf.
  EXPECT_EQ(s->spawn.target->Name(), "leaf");
  EXPECT_EQ(s->weights.size(), 3u);
  EXPECT_EQ(s->mode, Sample::Mode::angry);
  EXPECT_NE(root->FindChild("Arm/Twig"), nullptr);
  // Hand sits at Arm's origin, and Arm is 1 to the right of the root at 5, so x is 6; Arm's
  // rotation of 90 does not move its own origin.
  EXPECT_NEAR(root->FindChild("Arm/Hand")->transform().Position().x, 6, 1e-5);
}

TEST_F(TemplateTest, DataErrorsNameTheFileAndTheJsonPath) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"components": [{"type": "Sample", "fields": {"strenght": 1}}]})",
       "data/templates/bad.json: /components/0/fields/strenght: unknown field \"strenght\" for Sample"},
      {R"({"components": [{"type": "Sample", "fields": {"strength": "strong"}}]})",
       "data/templates/bad.json: /components/0/fields/strength: expected a number"},
      {R"({"components": [{"type": "Sampel"}]})",
       "data/templates/bad.json: /components/0/type: unknown component type \"Sampel\""},
      {R"({"children": [{"components": [{"type": "Sample", "fields": {"target": {"ref": "../Nope"}}}]}]})",
       "data/templates/bad.json: /children/0/components/0/fields/target: no object at \"../Nope\""},
      {R"({"components": [{"type": "Sample", "fields": {"mode": "sleepy"}}]})",
       "data/templates/bad.json: /components/0/fields/mode: expected one of calm, angry"},
      {R"({"compnents": []})", "data/templates/bad.json: /compnents: unknown key"},
      {R"({"components": [{"type": "Sample", "fields": {"spawn": {"template": "missing"}}}]})",
       "data/templates/bad.json: /components/0/fields/spawn: in template \"missing\": data/templates/missing.json: /: file not found"},
      {R"({"name": )", "data/templates/bad.json: /: malformed JSON"},
      // Values outside a field's range, for a number, a whole number, a point and a list.
      {R"({"components": [{"type": "Sample", "fields": {"strength": -1}}]})",
       "data/templates/bad.json: /components/0/fields/strength: expected a number of at least 0, got -1"},
      {R"({"components": [{"type": "Sample", "fields": {"count": 10}}]})",
       "data/templates/bad.json: /components/0/fields/count: expected a number from 0 to 9, got 10"},
      {R"({"components": [{"type": "Sample", "fields": {"offset": [0, 10.5]}}]})",
       "data/templates/bad.json: /components/0/fields/offset: expected coordinates from -10 to 10, got [0,10.5]"},
      {R"({"components": [{"type": "Sample", "fields": {"weights": [0.5, 1.5]}}]})",
       "data/templates/bad.json: /components/0/fields/weights: expected numbers from 0 to 1, got [0.5,1.5]"},
      // A field's old name reads like its new one, and its error names the key as written.
      {R"({"components": [{"type": "Sample", "fields": {"power": -2}}]})",
       "data/templates/bad.json: /components/0/fields/power: expected a number of at least 0, got -2"},
      {R"({"components": [{"type": "Sample", "fields": {"power": 1, "strength": 2}}]})",
       "data/templates/bad.json: /components/0/fields/strength: \"power\" is the old name of \"strength\"; give only one"},
  };
  for (const auto& c : cases) {
    content.Write("data/templates/bad.json", c.json);
    // Each case overwrites the same bad.json, so what was loaded for the case before has to be
    // dropped first.
    engine->templates().Clear();
    std::string message = LoadError("bad");
    // rfind with position 0 can match at the start only, so this is a prefix test: a message may
    // go on after the expected text.
    EXPECT_EQ(message.rfind(c.expected, 0), 0u) << "for " << c.json << "\n got: " << message;
  }
}

TEST_F(TemplateTest, BoundsAndAnOldNameAreAccepted) {
  // The values lie exactly on their limits: 0 for strength, 9 for count, -10 and 10 for offset, 0
  // and 1 in weights. power reaches strength through its alias.
  content.Write("data/templates/edge.json", R"({"components": [{"type": "Sample", "fields": {
    "power": 0, "count": 9, "offset": [-10, 10], "weights": [0, 0.1, 1]}}]})");
  auto* root = eng::Instantiate(eng::LoadTemplate("edge"));
  ASSERT_NE(root, nullptr);
  auto* s = root->GetComponent<Sample>();
  EXPECT_EQ(s->strength, 0);
  EXPECT_EQ(s->count, 9);
  EXPECT_EQ(s->offset, eng::Vec2(-10, 10));
  EXPECT_EQ(s->weights, (std::vector<float>{0, 0.1f, 1}));
}

TEST_F(TemplateTest, AnInstanceOverridesFieldsOfItsTemplate) {
  content.Write("data/templates/base.json",
                R"({"name": "Base", "components": [{"type": "Sample", "fields": {"count": 1}}],
    "children": [{"name": "Arm", "components": [{"type": "Sample", "fields": {"text": "old"}}]}]})");
  // The key Sample addresses the component on the root and Arm:Sample the one on the child Arm.
  // Fields not set keep what base gave them, so count stays 1 while strength goes from its default
  // 35 to 50.
  content.Write("data/templates/variant.json", R"({"template": "base", "name": "Variant",
    "set": {"Sample": {"strength": 50}, "Arm:Sample": {"text": "new"}}})");
  auto* v = eng::Instantiate(eng::LoadTemplate("variant"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->name, "Variant");
  EXPECT_EQ(v->GetComponent<Sample>()->count, 1);
  EXPECT_EQ(v->GetComponent<Sample>()->strength, 50);
  EXPECT_EQ(v->FindChild("Arm")->GetComponent<Sample>()->text, "new");
  content.Write("data/templates/wrong.json", R"({"template": "base", "set": {"Leg:Sample": {}}})");
  EXPECT_NE(LoadError("wrong").find("/set/Leg:Sample: no object \"Leg\""), std::string::npos);
}

TEST_F(TemplateTest, TemplatesThatNameEachOtherLoad) {
  content.Write("data/templates/ping.json",
                R"({"components": [{"type": "Sample", "fields": {"spawn": {"template": "pong"}}}]})");
  content.Write("data/templates/pong.json",
                R"({"components": [{"type": "Sample", "fields": {"spawn": {"template": "ping"}}}]})");
  // ping names pong and pong names ping, so loading has to end although the references form a
  // circle.
  EXPECT_EQ(LoadError("ping"), "");
}

TEST_F(TemplateTest, ABadSceneLeavesTheOldSceneUntouched) {
  content.Write("data/scenes/Good.json", R"([{"name": "Keeper", "components": [{"type": "Sample"}]}])");
  // The mistake is in the second object, since count takes whole numbers only. A is valid and
  // comes first, so finding no A afterwards shows that nothing of the bad scene was left behind.
  content.Write("data/scenes/Bad.json",
                R"([{"name": "A"}, {"name": "B", "components": [{"type": "Sample", "fields": {"count": 1.5}}]}])");
  engine->LoadSceneNow("Good");
  EXPECT_THROW(engine->LoadSceneNow("Bad"), eng::DataError);
  EXPECT_EQ(engine->ActiveSceneName(), "Good");
  EXPECT_NE(eng::Find("Keeper"), nullptr);
  EXPECT_EQ(eng::Find("A"), nullptr);
  EXPECT_EQ(scene().Objects().size(), 1u);
}

TEST_F(TemplateTest, SceneNamesMayNotLeaveTheContentFolders) {
  EXPECT_THROW(engine->LoadSceneNow("../../etc/passwd"), eng::DataError);
  EXPECT_NE(LoadError("../x").find("bad template name"), std::string::npos);
}

}  // namespace
