/*
 * Checks the suit and weapon catalogues in two ways: the real data must be complete and
 * consistent, and broken data must be refused with a message that leads to the mistake. The first
 * two tests instantiate the singletons template, reach the managers through eng::Service and
 * compare their lists with the pictures and fighter templates that belong to them. The other two
 * start an engine on a temporary content folder, write small scene and catalogue files there, and
 * load a scene to make the engine parse them. Failures arrive as eng::DataError, whose text is
 * compared piece by piece.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "fighter/Ninja.h"
#include "progression/SuitImageManager.h"
#include "progression/SuitManager.h"
#include "progression/WeaponCardManager.h"
#include "progression/WeaponManager.h"

namespace test {
namespace {

class CatalogueDataTest : public EngineFixture {};

TEST_F(CatalogueDataTest, TheShippedCataloguesLoadWithAPictureForEveryEntry) {
  // The managers have to exist before the Service lookups below, and this template brings them.
  ASSERT_NE(eng::Instantiate(eng::LoadTemplate("progression/singletons")), nullptr);
  // The picture tables are separate components, so they are added here and filled by the two
  // assignments below, before Image() and Card() are asked for anything.
  Create("Pictures")->AddComponent<WeaponCardManager>()->gameObject().AddComponent<SuitImageManager>();
  // AssignField takes "Component.field=value" and returns nullopt on success; otherwise the
  // optional holds something and the test stops here.
  ASSERT_EQ(eng::AssignField(scene(), "WeaponCardManager.allWeaponCards=catalogue:weapon_cards"), std::nullopt);
  ASSERT_EQ(eng::AssignField(scene(), "SuitImageManager.allSuitImages=catalogue:suit_images"), std::nullopt);

  const SuitManager& suits = eng::Service<SuitManager>::Get();
  std::vector<int> expectedSuits;
  // Comparing whole vectors makes order count too: the ids must run 0, 1, 2 up to 14 with no gap
  // and no repeat.
  for (int id = 0; id <= 14; ++id) expectedSuits.push_back(id);
  EXPECT_EQ(suits.AllIDs(), expectedSuits);
  std::set<std::string> suitNames;
  for (const auto& suit : suits.allSuits) {
    EXPECT_FALSE(suit.Image().Empty()) << suit.name;
    EXPECT_FALSE(suit.description.empty()) << suit.name;
    suitNames.insert(suit.name);
  }
  // The set drops repeated names, so equal sizes mean that no two suits share one.
  EXPECT_EQ(suitNames.size(), suits.allSuits.size());

  const WeaponManager& weapons = eng::Service<WeaponManager>::Get();
  ASSERT_FALSE(weapons.allWeapons.empty());
  EXPECT_EQ(weapons.allWeapons.front().identifier, 0) << "the weapon everyone owns leads the list";
  std::set<std::string> weaponNames;
  for (const auto& weapon : weapons.allWeapons) {
    // Unlike the suit ids, weapon ids may have gaps; only the range 0 to 45 is required.
    EXPECT_GE(weapon.identifier, 0);
    EXPECT_LE(weapon.identifier, 45) << "the developer tool's weapon range";
    EXPECT_FALSE(weapon.Card().Empty()) << weapon.name;
    EXPECT_FALSE(weapon.description.empty()) << weapon.name;
    weaponNames.insert(weapon.name);
  }
  EXPECT_EQ(weaponNames.size(), weapons.allWeapons.size());
  // One weapon in each of these three lists is enough, so weapons can move between rarities as
  // long as none of the lists runs empty.
  EXPECT_FALSE(weapons.RareIDs().empty());
  EXPECT_FALSE(weapons.EpicIDs().empty());
  EXPECT_FALSE(weapons.LegendaryIDs().empty());
}

TEST_F(CatalogueDataTest, EverySuitIsAFighterInItsOwnLook) {
  ASSERT_NE(eng::Instantiate(eng::LoadTemplate("progression/singletons")), nullptr);
  std::set<std::string> looks;
  for (const auto& suit : eng::Service<SuitManager>::Get().allSuits) {
    // Adds the suit's name to a failure in this pass, which the bare folder and frame checks would
    // not show.
    SCOPED_TRACE(suit.name);
    eng::GameObject* fighter = eng::Instantiate(suit.ninja, eng::Vec3(0, 5), 0);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->name, suit.name + " Ninja");
    const Ninja* ninja = fighter->GetComponent<Ninja>();
    ASSERT_NE(ninja, nullptr);
    char folder[32];
    // The id is padded to two digits: suit 3 gives "fighters/suit_03/", 17 characters, which fits
    // the buffer with its terminator.
    std::snprintf(folder, sizeof folder, "fighters/suit_%02d/", suit.identifier);
    EXPECT_EQ(fighter->GetComponent<eng::SpriteRenderer>()->sprite.name, std::string(folder) + "body_0");
    // An ASSERT, because front() below needs a frame to be there.
    ASSERT_EQ(ninja->bodyTex.size(), 6u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: each frame must come from the suit's own folder.
    for (const auto& frame : ninja->bodyTex) EXPECT_EQ(frame.name.rfind(folder, 0), 0u) << frame.name;
    EXPECT_EQ(ninja->hurt1Tex.name, std::string(folder) + "hurt_1");
    looks.insert(ninja->bodyTex.front().name);
  }
  // One distinct first frame for each of the ids 0 to 14; two suits sharing a look would make the
  // set smaller.
  EXPECT_EQ(looks.size(), 15u);
}

TEST_F(CatalogueDataTest, BadRowsNameTheCatalogueFileAndThePath) {
  TempContent content;
  // The engine reads from the temporary folder from here on. The files are written after the
  // start, so they have to be found when a scene is loaded.
  StartEngine(content.Root());
  // This makes "sprite:card" valid, while "looks/red/card" stays absent for the sprite set cases
  // below.
  content.Write("assets/sprites/card.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
  content.Write("data/templates/guy.json",
                R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprite:card"}}]})");
  // A template without components, so a sprite set finds nothing on it to dress.
  content.Write("data/templates/plain.json", R"({"name": "Plain"})");
  // Each case puts rows into the named list field of one component and gives a piece of the
  // expected message. Paths count from zero: in the first case the second row lacks its
  // identifier, so the path is "/1".
  const struct {
    const char* component;
    const char* field;
    const char* rows;
    const char* expected;
  } cases[] = {
      {"WeaponManager", "allWeapons", R"([{"identifier": 0, "name": "a"}, {"name": "b"}])",
       R"(in catalogue "rows": data/catalogue/rows.json: /1: every row needs a whole-number "identifier")"},
      {"WeaponManager", "allWeapons", R"([{"identifier": 0, "colour": "red"}])", "/0/colour: unknown field \"colour\""},
      {"WeaponManager", "allWeapons", R"([{"identifier": 0, "rarity": "mythic"}])",
       "/0/rarity: expected one of common, rare, epic, legendary, boss"},
      {"WeaponManager", "allWeapons", R"([{"identifier": 0, "perks": ["stun", "luck"]}])",
       "/0/perks: item 1: expected one of"},
      {"WeaponManager", "allWeapons", R"([{"identifier": 2}, {"identifier": 2}])",
       "/1/identifier: the identifier 2 is used twice"},
      {"SuitManager", "allSuits", R"({"identifier": 0})", "data/catalogue/rows.json: /: expected a list of rows"},
      {"SuitManager", "allSuits", R"([{"identifier": 0, "fighter": {"template": "nobody"}}])",
       "/0/fighter: in template \"nobody\""},
      {"SuitManager", "allSuits", R"([{"identifier": 0, "spriteSet": "looks/red"}])",
       "/0/spriteSet: a sprite set needs the \"fighter\" it dresses"},
      {"SuitManager", "allSuits", R"([{"identifier": 0, "fighter": {"template": "guy"}, "spriteSet": "looks/red"}])",
       "/0/spriteSet: data/templates/guy.json: /components/0/fields/sprite: no sprite \"looks/red/card\""},
      {"SuitManager", "allSuits", R"([{"identifier": 0, "fighter": {"template": "plain"}, "spriteSet": "looks/red"}])",
       "/0/spriteSet: data/templates/plain.json: /components: the root object names no sprite"},
      {"SuitManager", "allSuits", R"([{"identifier": 0, "fighter": {"template": "guy"}, "spriteSet": "../card"}])",
       "/0/spriteSet: data/templates/guy.json: /: bad sprite set name"},
      {"WeaponCardManager", "allWeaponCards", R"([{"identifier": 0, "card": "sprite:missing"}])",
       "/0/card: no sprite \"missing\""},
      {"SuitImageManager", "allSuitImages", R"([{"identifier": 0, "image": "sprite:card"}, 7])",
       "/1: expected an object"},
      {"SuitManager", "allSuits", "[", "data/catalogue/rows.json: /: malformed JSON"},
      {"WeaponManager", "allWeapons", "[]", "expected at least one entry, got none from \"catalogue:rows\""},
      {"SuitManager", "allSuits", "[]", "expected at least one entry, got none from \"catalogue:rows\""},
  };
  // Each pass overwrites the same two files, so a catalogue or scene remembered from the pass
  // before would give the wrong message.
  for (const auto& c : cases) {
    content.Write("data/catalogue/rows.json", c.rows);
    content.Write("data/scenes/Shop.json", std::string(R"([{"name": "M", "components": [{"type": ")") + c.component +
                                               R"(", "fields": {")" + c.field + R"(": "catalogue:rows"}}]}])");
    // Stays empty if the load does not throw, and then both checks below fail.
    std::string message;
    try {
      engine->LoadSceneNow("Shop");
    } catch (const eng::DataError& e) {
      message = e.Message();
    }
    // The message must begin with the place in the scene that named the catalogue; the place
    // inside the catalogue follows later in the text.
    const std::string at = std::string("data/scenes/Shop.json: /0/components/0/fields/") + c.field + ": ";
    EXPECT_EQ(message.rfind(at, 0), 0u) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << "rows " << c.rows << "\n got: " << message;
  }
}

TEST_F(CatalogueDataTest, ListsMayBeInlineButCatalogueNamesStayInTheirFolder) {
  TempContent content;
  StartEngine(content.Root());
  // The climbing name leads from data/catalogue to this very scene file, which exists, so the
  // refusal is about the name and not about a missing file. The message must name hiddenSuits,
  // which shows that the inline allSuits list is not what was refused.
  content.Write("data/scenes/Inline.json", R"([{"name": "M", "components": [{"type": "SuitManager", "fields": {
    "allSuits": [{"identifier": 3, "name": "three"}], "hiddenSuits": "catalogue:../scenes/Inline"}}]}])");
  try {
    engine->LoadSceneNow("Inline");
    ADD_FAILURE() << "a catalogue name may not climb out of data/catalogue";
  } catch (const eng::DataError& e) {
    EXPECT_NE(e.Message().find("hiddenSuits: bad catalogue name"), std::string::npos) << e.Message();
  }
  // The same scene without the bad field must load, which proves the inline list works by itself.
  content.Write("data/scenes/Inline.json", R"([{"name": "M", "components": [{"type": "SuitManager", "fields": {
    "allSuits": [{"identifier": 3, "name": "three"}]}}]}])");
  engine->LoadSceneNow("Inline");
  // No suit has the identifier 0, yet the lookup still has to return the only entry.
  EXPECT_EQ(eng::Service<SuitManager>::Get().GetSuit(0)->name, "three");
}

}  // namespace
}  // namespace test
