/*
 * Writes damaged scenes, templates, fonts and sprites into a temporary content folder and expects
 * the engine to refuse them with a message instead of failing in some other way. Scene cases go
 * through SceneError, which overwrites one scene file, loads it and turns a DataError into its
 * text and a success into an empty string. Small builders wrap the fields under test in the scene
 * JSON around them, so a case shows little but the value that matters. Sprite sizes are also read
 * directly, and a last test loads values at the edge of the allowed ranges, so that the limits
 * cannot grow too strict unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/internal/SpriteMetrics.h"

namespace {

/// One tunable of each number kind the loader reads.
class NumberProbe : public eng::Component {
  TB_COMPONENT(NumberProbe)

 public:
  int count = 0;
  float amount = 0;
  enum class Kind { first, second } kind = Kind::first;
  void Reflect(eng::Fields& f) override {
    f("count", count);
    f("amount", amount);
    // The names stand in the order of the enumerators: 1 and "second" both mean Kind::second, and
    // 2 has no name.
    f.Enum("kind", kind, {"first", "second"});
  }
};
TB_REGISTER_COMPONENT(NumberProbe);

// Gives depth + 1 objects, each the only child of the one before: Nested(1) is {"name": "n",
// "children": [{}]}. It loops instead of recursing, so building 100000 levels takes no deep stack
// here.
std::string Nested(int depth) {
  std::string json;
  for (int i = 0; i < depth; ++i) json += R"({"name": "n", "children": [)";
  json += "{}";
  for (int i = 0; i < depth; ++i) json += "]}";
  return json;
}

class BadDataTest : public test::EngineFixture {
 protected:
  // Replaces the fixture's own start-up, because the engine has to be started on this test's
  // content folder.
  void SetUp() override { StartEngine(content.Root()); }

  /// The message of loading the scene, or empty when it loaded.
  std::string SceneError(const std::string& json) {
    // The same file is overwritten for each case, so the expected file name in the messages never
    // changes.
    content.Write("data/scenes/Bad.json", json);
    try {
      engine->LoadSceneNow("Bad");
    } catch (const eng::DataError& e) {
      // Only a DataError counts as a refusal; an exception of another type leaves this method and
      // fails the test.
      return e.Message();
    }
    return "";
  }
  test::TempContent content;
};

// Both arguments are pasted in unescaped, so fields must itself be the text of a JSON value. The
// component lands at /0/components/0.
std::string WithComponent(const std::string& type, const std::string& fields) {
  return R"([{"name": "P", "components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]}]";
}

std::string Probe(const std::string& fields) { return WithComponent("NumberProbe", fields); }

// The body is listed before the collider, which puts the collider at /0/components/1. The cases
// compare only the end of the path, such as /fields/radius, so they do not depend on that index.
std::string Collider(const std::string& type, const std::string& fields) {
  return R"([{"name": "C", "components": [{"type": "Rigidbody2D"}, {"type": ")" + type + R"(", "fields": )" + fields +
         "}]}]";
}

TEST_F(BadDataTest, EachBadFileIsADataErrorNamingFileAndPath) {
  content.Write("assets/sprites/empty.svg", "");
  // Writing a file inside it makes "sub" a folder, which a later case then names as if it were a
  // font.
  content.Write("assets/fonts/sub/inner.ttf", "a font in a folder");
  content.Write("assets/sprites/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)");
  // The numbers are picked to expose silent conversions. 4294967301 is 2^32 + 5, so cutting it to
  // 32 bits would leave a harmless-looking 5; 1e39 is a fine double but lies above the largest
  // float, about 3.4e38. The case with 1e999 asks for no JSON path, only for the file name.
  const struct {
    const char* what;
    std::string json;
    const char* where;  // the JSON path the message names
  } cases[] = {
      {"a number too large for a double", "[{\"name\": \"A\", \"transform\": {\"rotation\": 1e999}}]", "Bad.json"},
      {"a name that is not text", R"([{"name": 5}])", "/0/name"},
      {"a vector's z that is not a number", R"([{"transform": {"position": {"x": 1, "y": 2, "z": "up"}}}])",
       "/0/transform/position"},
      {"a whole number beyond 32 bits", Probe(R"({"count": 4294967301})"), "/fields/count"},
      {"a negative whole number beyond 32 bits", Probe(R"({"count": -4294967301})"), "/fields/count"},
      {"a whole number written huge with a fraction", Probe(R"({"count": 1e38})"), "/fields/count"},
      {"a number too large for a float", Probe(R"({"amount": 1e39})"), "/fields/amount"},
      {"an enumeration value past its names", Probe(R"({"kind": 2})"), "/fields/kind"},
      {"a negative enumeration value", Probe(R"({"kind": -1})"), "/fields/kind"},
      {"a circle of radius 1e30", Collider("CircleCollider2D", R"({"radius": 1e30})"), "/fields/radius"},
      {"a circle of negative radius", Collider("CircleCollider2D", R"({"radius": -1})"), "/fields/radius"},
      {"a capsule of height 1e7", Collider("CapsuleCollider2D", R"({"size": [1, 1e7]})"), "/fields/size"},
      {"a box of width 0", Collider("BoxCollider2D", R"({"size": [0, 1]})"), "/fields/size"},
      {"a polygon corner far out", Collider("PolygonCollider2D", R"({"points": [[0, 0], [1e7, 0], [0, 1]]})"),
       "/fields/points"},
      {"a body of mass 1e30", R"([{"components": [{"type": "Rigidbody2D", "fields": {"mass": 1e30}}]}])",
       "/fields/mass"},
      {"a body of mass 0", R"([{"components": [{"type": "Rigidbody2D", "fields": {"mass": 0}}]}])", "/fields/mass"},
      {"a scale too large for a float", R"([{"transform": {"scale": [1e39, 1]}}])", "/0/transform/scale"},
      {"100 000 nested children", "[" + Nested(100000) + "]", "/children/0"},
      {"a missing font", WithComponent("Text", R"({"font": "Missing.ttf"})"), "/fields/font"},
      {"a font that is a folder", WithComponent("Text", R"({"font": "sub"})"), "/fields/font"},
      {"an empty sprite", WithComponent("SpriteRenderer", R"({"sprite": "sprite:empty"})"), "/fields/sprite"},
      {"a sprite that says no size", WithComponent("SpriteRenderer", R"({"sprite": "sprite:sizeless"})"),
       "/fields/sprite"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const std::string message = SceneError(each.json);
    // A scene that loaded gives an empty message, which fails here too. The output is cut to 300
    // characters because the message for deeply nested children can carry a very long path.
    EXPECT_NE(message.find("data/scenes/Bad.json"), std::string::npos) << message.substr(0, 300);
    EXPECT_NE(message.find(each.where), std::string::npos) << message.substr(0, 300);
  }
}

// Find answers with a null pointer, not an exception, when a file gives no usable size. The 2 MB
// case has a proper width and height of 10, so its length alone must be what rules it out.
TEST_F(BadDataTest, SpriteSizesAreReadWithoutRiskFromAnyFile) {
  // The tag is left open after a space, so that each case can append its own attributes and close
  // it.
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"an empty file", ""},
      {"no size at all", svg + "/>"},
      {"a width of 40 000 digits", svg + "width=\"" + std::string(40000, '7') + "\" height=\"10\"/>"},
      {"a size that is no number", svg + "width=\"wide\" height=\"10\"/>"},
      {"a file of 2 MB", svg + "width=\"10\" height=\"10\"><path d=\"" + std::string(2 << 20, 'l') + "\"/></svg>"},
  };
  int index = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // Each case gets a name of its own, bad0 to bad4, so a result kept for one file could not
    // answer for the next.
    const std::string name = "bad" + std::to_string(index++);
    content.Write("assets/sprites/" + name + ".svg", each.file);
    EXPECT_EQ(eng::SpriteMetrics::Find(engine->content(), name), nullptr);
  }
  // The last two numbers of a viewBox are its width and height, so this file measures 120 by 80
  // without a width or height attribute.
  content.Write("assets/sprites/good.svg", svg + "viewBox=\"0 0 120 80\"/>");
  const eng::SpriteMetrics::Info* good = eng::SpriteMetrics::Find(engine->content(), "good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->pixels.x, 120);
  EXPECT_EQ(good->pixels.y, 80);
}

TEST_F(BadDataTest, TemplatesThatDoubleAtEachLevelStopAtTheObjectLimit) {
  // Template k holds two copies of template k+1: 2^21 objects in all.
  for (int k = 0; k < 21; ++k) {
    // For k = 20 the name t21 is built but not used, since the leaf has no children.
    const std::string next = "t" + std::to_string(k + 1);
    content.Write(
        "data/templates/t" + std::to_string(k) + ".json",
        k == 20 ? R"({"name": "leaf"})"
                : R"({"name": "t", "children": [{"template": ")" + next + R"("}, {"template": ")" + next + R"("}]})");
  }
  // Level k of the tree holds 2^k objects, so the 21 small files stand for 2^20 = 1048576 leaves.
  // The tree is only 21 levels deep, far fewer than the nesting that ValuesInRangeStillLoad
  // accepts, so it is the number of objects that has to stop it.
  const std::string message = SceneError(R"([{"template": "t0"}])");
  EXPECT_NE(message.find("at most"), std::string::npos) << message;
}

TEST_F(BadDataTest, ValuesInRangeStillLoad) {
  // Loading the scene needs the font file to exist; this text is no real font and is still
  // accepted.
  content.Write("assets/fonts/Here.ttf", "a font");
  content.Write("assets/sprites/sized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 2"/>)");
  EXPECT_EQ(SceneError(WithComponent("Text", R"({"font": "Here.ttf"})")), "");
  EXPECT_EQ(SceneError(WithComponent("SpriteRenderer", R"({"sprite": "sprite:sized"})")), "");
  // These are the lowest 32-bit integer and a number just below the largest float. The next line
  // takes the highest integer and gives the enumeration by name instead of by number.
  EXPECT_EQ(SceneError(Probe(R"({"count": -2147483648, "amount": 3.4e38, "kind": 1})")), "");
  EXPECT_EQ(SceneError(Probe(R"({"count": 2147483647, "kind": "second"})")), "");
  EXPECT_EQ(SceneError("[" + Nested(150) + "]"), "");
  EXPECT_EQ(SceneError(R"([{"transform": {"scale": [-1, 0]}}])"), "");  // a mirror, an empty bar
}

}  // namespace
