#include "menus/SelectMenuControl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "progression/SuitManager.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(SelectMenuControl);

namespace {

// Slightly under 2.5, so that cutting the result to a whole number at 250 health gives maxGold and
// not one less.
constexpr float REWARD_CURVE_BASE = 2.49999f;  // maxGold is paid at this many times 100 health
// A chosen 100 is committed as 99.99.
constexpr float HEALTH_STEP = 0.01f;           // a committed health sits just below the chosen one

// Picks one row at random and returns its id; with no rows to index, the fallback id comes back.
template <class Row>
int DrawId(const std::vector<Row>& pool, int fallback) {
  if (pool.empty()) return fallback;
  return pool[eng::Random::Range(0, static_cast<int>(pool.size()))].identifier;
}

// The not-legendary pick draws from the whole suit catalogue, owned or not; the other random pick
// draws from owned suits.
std::vector<SuitManager::SuitInfo> SuitPool(const SuitManager& suits, int pick) {
  return pick == SelectMenuControl::RANDOM_NOT_LEGENDARY ? suits.SortedSuits() : suits.GetOwnedSuits();
}

// Draws from the pool less the other player's suit (its last entry, searching from the end),
// unless that suit is all the pool holds.
int DrawApart(std::vector<SuitManager::SuitInfo> pool, int other, int fallback) {
  for (auto it = pool.rbegin(); it != pool.rend(); ++it)
    if (it->identifier == other && pool.size() > 1) {
      pool.erase(std::next(it).base());
      break;
    }
  return DrawId(pool, fallback);
}

bool IsRandom(int pick) {
  return pick == SelectMenuControl::RANDOM_OWNED || pick == SelectMenuControl::RANDOM_NOT_LEGENDARY;
}

}  // namespace

void SelectMenuControl::Awake() {
  eng::Service<FightResult>::Get().gameOverPackage = GameOverPackage{};
  eng::ClaimService(*this, false, eng::ClashRemoval::object);
}

void SelectMenuControl::Start() {
  FillUnset();
  ShowVersus();
  if (difficultyBar) difficultyBar->Bind(*this);
}

void SelectMenuControl::Update() {
  // Runs each frame, so a new opponent health shows at once; text and bar share one band and thus
  // one colour.
  DifficultyRating::Difficulty band = rating.BandOf(DifficultyRatio());
  eng::Color colour = rating.Colour(band);
  if (difficultyText) {
    difficultyText->text = rating.Word(band);
    difficultyText->color = colour;
  }
  if (difficultyBar)
    if (auto* image = difficultyBar->GetComponent<eng::Image>()) image->color = colour;
}

void SelectMenuControl::ShowVersus() {
  const FightSetup& state = eng::Service<FightSetup>::Get();
  if (!GameControl::IsVersus(state.sides[0].controller, state.sides[1].controller)) return;
  if (title) title->text = versusTitle;
  for (const eng::Ref<eng::GameObject>& part : rewardParts)
    if (part) part->SetActive(false);
}

void SelectMenuControl::FillUnset() {
  const FightSetup* state = &eng::Service<FightSetup>::Get();
  if (p1Health < 0) p1Health = state->sides[0].health;
  if (p2Health < 0) p2Health = state->sides[1].health;
  if (p1DefaultWeapon < RANDOM_NOT_LEGENDARY) p1DefaultWeapon = state->sides[0].weaponId;
  if (p2DefaultWeapon < RANDOM_NOT_LEGENDARY) p2DefaultWeapon = state->sides[1].weaponId;
  if (p1DefaultSuit < RANDOM_NOT_LEGENDARY) p1DefaultSuit = state->sides[0].suitId;
  if (p2DefaultSuit < RANDOM_NOT_LEGENDARY) p2DefaultSuit = state->sides[1].suitId;
  KeepSuitsApart();
}

// The last fight may have dressed both alike (a fresh game starts both in suit 0), or player 2
// in a suit no menu lists (a campaign enemy's, such as the training dummy's); player 2 then takes
// the first owned suit that player 1 does not wear.
void SelectMenuControl::KeepSuitsApart() {
  const SuitManager& suits = eng::Service<SuitManager>::Get();
  const std::vector<int> listed = suits.AllIDs();
  const bool hidden = std::ranges::find(listed, p2DefaultSuit) == listed.end();
  if (p2DefaultSuit < 0 || (p2DefaultSuit != p1DefaultSuit && !hidden)) return;
  for (const SuitManager::SuitInfo& suit : SuitManager::Sort(suits.GetOwnedSuits()))
    if (suit.identifier != p1DefaultSuit) {
      p2DefaultSuit = suit.identifier;
      return;
    }
  if (hidden) p2DefaultSuit = p1DefaultSuit;  // one owned suit: both wear it
}

// For noPref the output is left untouched, so a caller may read it only after a true result.
bool SelectMenuControl::GetController(ControllerType type, ControllerKind& kind) {
  switch (type) {
    case ControllerType::player1: kind = ControllerKind::p1NinjaController; return true;
    case ControllerType::player2: kind = ControllerKind::p2NinjaController; return true;
    case ControllerType::aiBasic: kind = ControllerKind::baseAIController; return true;
    case ControllerType::aiAdvanced: kind = ControllerKind::advancedAIController; return true;
    case ControllerType::noPref: break;
  }
  return false;
}

// Settings that break the curve (a minimum below 1, a maximum not above it) pay the minimum.
int SelectMenuControl::GetGold() const {
  // A negative health would give the power function a negative base with a fractional exponent,
  // which has no real result.
  if (p2Health < 0 || minGold < 1 || maxGold <= minGold) return minGold;
  // Solves minGold * base^exponent = maxGold. With 10 and 500 this is ln 50 / ln 2.49999, about
  // 4.27, so 200 health pays 10 * 2^4.27, cut to 192.
  float exponent = std::log(static_cast<float>(maxGold) / static_cast<float>(minGold)) / std::log(REWARD_CURVE_BASE);
  int gold = static_cast<int>(static_cast<float>(minGold) * std::pow(p2Health / 100.0f, exponent));
  // Below 100 health the curve falls under minGold, so the result is lifted to it; there is no
  // upper cap, and health above 250 pays more than maxGold.
  return std::max(minGold, gold);
}

float SelectMenuControl::DifficultyRatio() const {
  const float p1 = eng::Service<FightSetup>::Get().sides[0].health;
  if (p1 <= 0) return 0;
  return p2Health / p1;
}

float SelectMenuControl::Percentage() const { return rating.BarFill(DifficultyRatio()); }

void SelectMenuControl::Commit() {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  FillUnset();
  state->sides[0].health = p1Health - HEALTH_STEP;
  state->sides[1].health = p2Health - HEALTH_STEP;
  SettleWeapons();
  state->sides[0].weaponId = p1DefaultWeapon;
  state->sides[1].weaponId = p2DefaultWeapon;
  SettleSuits();
  state->sides[0].suitId = p1DefaultSuit;
  state->sides[1].suitId = p2DefaultSuit;
  ControllerKind kind;
  if (GetController(p1Controller, kind)) state->sides[0].controller = kind;
  if (GetController(p2Controller, kind)) state->sides[1].controller = kind;
  if (p1AIReactionTime > 0) state->sides[0].aiReactionTime = p1AIReactionTime;
  if (p2AIReactionTime > 0) state->sides[1].aiReactionTime = p2AIReactionTime;
}

// An empty pool (a catalogue without such weapons) keeps the last fight's weapon.
void SelectMenuControl::SettleWeapons() {
  const WeaponManager& weapons = eng::Service<WeaponManager>::Get();
  const FightSetup& state = eng::Service<FightSetup>::Get();
  auto settle = [&weapons](int& pick, int fallback) {
    if (pick == RANDOM_NOT_LEGENDARY) pick = DrawId(weapons.NoLegendary(), fallback);
    else if (pick == RANDOM_OWNED) pick = DrawId(weapons.GetOwnedWeapons(), fallback);
  };
  settle(p1DefaultWeapon, state.sides[0].weaponId);
  settle(p2DefaultWeapon, state.sides[1].weaponId);
}

// A random suit leaves out the one the other player wears, so the two look different whenever
// the pool has a second suit; a pool of just that suit has nothing else to give. Player 1 draws
// first, so a random player 2 leaves out player 1's settled suit.
void SelectMenuControl::SettleSuits() {
  const SuitManager& suits = eng::Service<SuitManager>::Get();
  const FightSetup* state = &eng::Service<FightSetup>::Get();
  if (IsRandom(p1DefaultSuit))
    p1DefaultSuit = DrawApart(SuitPool(suits, p1DefaultSuit), p2DefaultSuit, state->sides[0].suitId);
  if (IsRandom(p2DefaultSuit))
    p2DefaultSuit = DrawApart(SuitPool(suits, p2DefaultSuit), p1DefaultSuit, state->sides[1].suitId);
}

void SelectMenuControl::Reflect(eng::Fields& f) {
  f("p1Health", p1Health);
  f("p2Health", p2Health);
  f("p1DefaultWeapon", p1DefaultWeapon);
  f("p2DefaultWeapon", p2DefaultWeapon);
  f.Enum("p1Controller", p1Controller, {"noPref", "player1", "player2", "aiBasic", "aiAdvanced"});
  f.Enum("p2Controller", p2Controller, {"noPref", "player1", "player2", "aiBasic", "aiAdvanced"});
  f("p1AIReactionTime", p1AIReactionTime);
  f("p2AIReactionTime", p2AIReactionTime);
  f("p1DefaultSuit", p1DefaultSuit);
  f("p2DefaultSuit", p2DefaultSuit);
  f("minGold", minGold);
  f("maxGold", maxGold);
  f("title", title);
  f("versusTitle", versusTitle);
  f("rewardParts", rewardParts);
  f("difficultyText", difficultyText);
  f("difficultyBar", difficultyBar);
  rating.Reflect(f);
  f.StateValue("gold", GetGold());
  // A field listing reflects the record outside a running game, where no fight set-up lives.
  if (eng::Service<FightSetup>::Find() != nullptr) f.StateValue("difficulty", DifficultyRatio());
}
