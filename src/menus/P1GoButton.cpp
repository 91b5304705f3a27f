/*
 * Starts a quick match: it gathers the arenas that exist, commits the picks of the set-up menu,
 * fills the game-over package and loads one arena at random. Without a set-up menu or an arena it
 * returns before anything is changed.
 */
#include "menus/P1GoButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "menus/SelectMenuControl.h"

TB_REGISTER_COMPONENT(P1GoButton);

void P1GoButton::LoadLevel() {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  SelectMenuControl* setup = eng::Service<SelectMenuControl>::Find();
  if (!setup) return;
  std::vector<std::string> arenas;
  for (const std::string& name : sceneNames)
    if (eng::SceneExists(name)) arenas.push_back(name);
  if (arenas.empty()) {
    eng::LogError("P1GoButton on \"" + gameObject().name + "\" has no fight scene that exists to load");
    return;
  }
  // Must come before the gold is worked out: it fills in an unset player 2 health, on which the
  // gold depends, and may replace the controllers that decide whether this is a versus fight.
  setup->Commit();
  GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  // Two people at one keyboard play for the score alone.
  const int gold = GameControl::IsVersus(state->sides[0].controller, state->sides[1].controller) ? 0 : setup->GetGold();
  package.gold = gold;
  package.silver = 10 * gold;
  package.weapon = -1;
  package.winObjectToSpawn = winObject;
  package.lossObjectToSpawn = loseObject;
  package.isQuickMatch = true;
  // Level 0 stands for a fight outside the campaign; the factors return to 1 so that none carries
  // over from an earlier fight.
  state->activeLevel = 0;
  state->sides[0].damageFactor = 1;
  state->sides[1].damageFactor = 1;
  // An arena listed twice in sceneNames stands twice in this draw.
  eng::LoadScene(arenas[eng::Random::Range(0, static_cast<int>(arenas.size()))]);
}

void P1GoButton::Reflect(eng::Fields& f) {
  f("sceneNames", sceneNames);
  f("winObject", winObject);
  f("loseObject", loseObject);
  f.Action("LoadLevel", &P1GoButton::LoadLevel);
}
