/*
 * Checks that names in scene data can't lead the loader out of the content folder, whether they
 * climb with "..", are absolute or pass through a symbolic link. The fixture lays out two
 * temporary folders before it starts the engine: content, on which the engine runs, and outside,
 * whose files stand ready to be reached by mistake. Builders wrap a template, sprite or sound name
 * in a minimal scene, and SceneError passes that scene on to LoadError, where an empty string
 * means that it loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"

namespace {

namespace fs = std::filesystem;

/// No name in data reaches a file outside the content's data/ and assets/ folders.
class ContentPathTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    content.Write("data/templates/inside.json", R"({"name": "Inside"})");
    content.Write("assets/sprites/inside.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    // The files outside exist and are well-formed, so a refusal can't be explained by a missing
    // target.
    outside.Write("data/templates/secret.json", R"({"name": "Secret"})");
    outside.Write("data/scenes/Secret.json", "[]");
    outside.Write("assets/sprites/secret.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    // The next four links lie inside content but point outside it. The fifth, alias, has its
    // target inside and must keep working.
    fs::create_symlink(outside.Root() / "data/templates/secret.json", content.Root() / "data/templates/link.json");
    fs::create_directory_symlink(outside.Root() / "data/templates", content.Root() / "data/templates/folder");
    fs::create_symlink(outside.Root() / "data/scenes/Secret.json", content.Root() / "data/scenes/Link.json");
    fs::create_symlink(outside.Root() / "assets/sprites/secret.svg", content.Root() / "assets/sprites/link.svg");
    fs::create_symlink(content.Root() / "data/templates/inside.json", content.Root() / "data/templates/alias.json");
    StartEngine(content.Root());
  }

  // Rewrites the scene Refs and loads it. The file stays behind, which the scene names tried later
  // make use of.
  std::string SceneError(const std::string& json) {
    content.Write("data/scenes/Refs.json", json);
    return LoadError("Refs");
  }
  std::string LoadError(const std::string& scene) {
    try {
      engine->LoadSceneNow(scene);
    } catch (const eng::DataError& e) {
      return e.Message();
    }
    return "";
  }

  test::TempContent content;
  test::TempContent outside;
};

// The name goes in unescaped, so it mustn't contain quotes or backslashes.
std::string WithTemplate(const std::string& name) { return R"([{"template": ")" + name + R"("}])"; }

// Adds the "sprite:" prefix, so callers pass the bare name; WithSound does the same for "sound:".
std::string WithSprite(const std::string& name) {
  return R"([{"components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprite:)" + name + R"("}}]}])";
}

std::string WithSound(const std::string& name) {
  return R"([{"components": [{"type": "AudioSource", "fields": {"clip": "sound:)" + name + R"("}}]}])";
}

TEST_F(ContentPathTest, NoReferenceLeavesTheContentFolders) {
  // Worked out from the real folders, so the climb ends at the outside root wherever the two
  // temporary folders were made.
  const std::string up = fs::relative(outside.Root(), content.Root() / "data/templates").string();
  // The row x/../../templates/inside works out to data/templates/inside, which exists within
  // content. It must be refused all the same, so ending up inside doesn't excuse a climbing name.
  const struct {
    const char* what;
    std::string json;
  } escapes[] = {
      {"a template up and out", WithTemplate(up + "/data/templates/secret")},
      {"a template by absolute path", WithTemplate((outside.Root() / "data/templates/secret").string())},
      {"a template through a link to a file outside", WithTemplate("link")},
      {"a template through a link to a folder outside", WithTemplate("folder/secret")},
      {"a template that climbs inside its path", WithTemplate("x/../../templates/inside")},
      {"a sprite up and out", WithSprite("../../../" + outside.Root().filename().string() + "/assets/sprites/secret")},
      {"a sprite by absolute path", WithSprite((outside.Root() / "assets/sprites/secret").string())},
      {"a sprite through a link outside", WithSprite("link")},
      {"a sound up and out", WithSound("../../etc/passwd")},
      {"a sound by absolute path", WithSound("/etc/passwd")},
  };
  for (const auto& each : escapes) {
    SCOPED_TRACE(each.what);
    // Any message counts here; the scene names below are held to a particular wording.
    EXPECT_NE(SceneError(each.json), "");
  }
  const std::string climb = "../../" + outside.Root().filename().string() + "/data/scenes/Secret";
  // Refs was written by the loop above, so ../scenes/Refs names an existing scene. Its contents
  // would fail to load too, and asking for "bad scene name" shows that the name itself was
  // refused.
  for (const std::string& scene :
       {std::string("../scenes/Refs"), std::string("/etc/passwd"), std::string("Link"), climb}) {
    SCOPED_TRACE(scene);
    EXPECT_NE(LoadError(scene).find("bad scene name"), std::string::npos) << LoadError(scene);
  }
}

TEST_F(ContentPathTest, ReferencesInsideStillLoadThroughLinksThatStayInside) {
  EXPECT_EQ(SceneError(WithTemplate("inside")), "");
  EXPECT_EQ(SceneError(WithTemplate("alias")), "");
  EXPECT_EQ(SceneError(WithSprite("inside")), "");
}

}  // namespace
