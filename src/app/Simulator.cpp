/*
 * Plays a batch of computer-fought matches without a window and reports them as JSON lines.
 * RunSimulation boots the engine, checks the ids asked for, and then plays the matches either in
 * this process or through MatchWorkers. PlayMatch writes the fight setup, loads the scene with the
 * match's own seed and steps frames until a side has won or time runs out. Both ways hand the
 * results to the same report callback in match order, which prints a line and adds to the Tally.
 * Results go to `out`, while errors and the machine's speed stay apart from them, so the same seed
 * can be compared between runs.
 */
#include "app/Simulator.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/BootGame.h"
#include "app/MatchWorkers.h"
#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "match/LevelFight.h"
#include "progression/LevelId.h"
#include "progression/LevelManager.h"
#include "progression/WeaponManager.h"

namespace {

constexpr double WILSON_Z = 1.96;  // 95%
// The countdown runs on frozen game time and hit pauses run at a quarter speed, so a match may
// take several times its game length in frames.
constexpr double FRAMES_PER_GAME_SECOND_AT_WORST = 4.0;
constexpr double COUNTDOWN_SECONDS_AT_MOST = 10;

using Json = nlohmann::ordered_json;  // lines keep their fields in the order written

/// To the given number of decimals, so lines print short numbers.
double Rounded(double value, int decimals) {
  // For example 0.123456 to 4 decimals: 1234.56 rounds to 1235, giving 0.1235.
  double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Unsigned overflow is part of the mixing. Each step can be undone, so different inputs never give
// the same output, and the matches of one batch all get different seeds. Changing a constant
// changes every match a seed reproduces.
uint64_t SplitMix64(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

/// Each match draws from its own stream, so neighbouring seeds share no matches.
uint64_t MatchSeed(uint64_t seed, int64_t index) { return SplitMix64(SplitMix64(seed) + static_cast<uint64_t>(index)); }

Json Interval(int64_t wins, int64_t matches) {
  auto [low, high] = Simulator::WinRateInterval(wins, matches);
  return Json::array({Rounded(low, 4), Rounded(high, 4)});
}

/// What the summary line reports over all matches.
class Tally {
 public:
  void Add(const Simulator::MatchResult& r) {
    ++matches_;
    // The winner is the index: 0 for a timeout, 1 and 2 for the players, 3 for a tie. Any other
    // value would write outside the array.
    ++wins_[r.winner];
    totalSeconds_ += r.seconds;
    longestSeconds_ = std::max(longestSeconds_, r.seconds);
  }
  // Needs at least one match, since the rates and the mean divide by the count. Ties and timeouts
  // stay in that count: 6 wins for player 1, 3 for player 2 and a tie give rates of 0.6 and 0.3,
  // which do not add up to 1.
  Json Summary(const CommandLine& cl, const std::string& p2Kind, uint64_t seed) const {
    Json summary = {{"summary", true}, {"matches", matches_}};
    if (cl.level) summary["level"] = *cl.level;
    summary.update(Json{{"p1", cl.p1Kind},
                        {"p2", p2Kind},
                        {"seed", seed},
                        {"p1Wins", wins_[1]},
                        {"p2Wins", wins_[2]},
                        {"ties", wins_[3]},
                        {"timeouts", wins_[0]},
                        {"p1WinRate", Rounded(static_cast<double>(wins_[1]) / static_cast<double>(matches_), 4)},
                        {"p1WinRate95", Interval(wins_[1], matches_)},
                        {"p2WinRate", Rounded(static_cast<double>(wins_[2]) / static_cast<double>(matches_), 4)},
                        {"p2WinRate95", Interval(wins_[2], matches_)},
                        {"meanSeconds", Rounded(totalSeconds_ / static_cast<double>(matches_), 3)},
                        {"longestSeconds", Rounded(longestSeconds_, 3)}});
    return summary;
  }
  double TotalSeconds() const { return totalSeconds_; }

 private:
  int64_t matches_ = 0;
  int64_t wins_[4] = {0, 0, 0, 0};
  double totalSeconds_ = 0;
  double longestSeconds_ = 0;
};

/// Processor seconds of this process and of the workers it waited for.
double ProcessorSeconds() {
  rusage self{}, children{};
  getrusage(RUSAGE_SELF, &self);
  // Counts only children already waited for; MatchWorkers::Run waits for its workers before it
  // returns, so their time is in by then.
  getrusage(RUSAGE_CHILDREN, &children);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) + seconds(children.ru_stime);
}

}  // namespace

// Nothing for a word that names no computer kind; RunSimulation takes the value without testing
// it, so the words must have been checked before.
std::optional<ControllerKind> Simulator::KindOf(const std::string& word) {
  for (ControllerKind kind : ComputerKinds())
    if (word == ComputerWord(kind)) return kind;
  return std::nullopt;
}

const std::string& Simulator::KindWords() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::string words = [] {
    std::string text;
    for (ControllerKind kind : ComputerKinds()) {
      if (!text.empty()) text += ", ";
      text += ComputerWord(kind);
    }
    return text;
  }();
  return words;
}

// A kind without a computer word comes out as "human".
const char* Simulator::WordOf(ControllerKind kind) {
  const char* word = ComputerWord(kind);
  return word ? word : "human";
}

// Keeps a reference to the engine, which must outlive the simulator.
Simulator::Simulator(eng::Engine& engine, Side p1, Side p2, std::optional<int> level, std::string arena)
    : engine_(engine), p1_(p1), p2_(p2), level_(level), arena_(std::move(arena)) {}

// Looks the ids up in the catalogues, so it must run after the boot has made those services
// available. Returns the first problem found, or nothing.
std::optional<std::string> Simulator::CheckIds() const {
  if (level_) {
    const LevelManager& levels = eng::Service<LevelManager>::Get();
    const int normal = LevelId::Normal(*level_);
    if (std::ranges::find(levels.levels, normal, &LevelManager::Level::id) == levels.levels.end())
      return "--level: no level with id " + std::to_string(*level_) + " in the level catalogue";
  }
  const WeaponManager& catalogue = eng::Service<WeaponManager>::Get();
  for (const auto& [option, weapon] : {std::pair{"--p1-weapon", p1_.weapon}, std::pair{"--p2-weapon", p2_.weapon}}) {
    if (!weapon) continue;
    const auto* info = catalogue.GetWeapon(*weapon);
    // The entry's own id is compared as well, so an entry returned for some other id does not pass
    // as a match.
    if (!info || info->identifier != *weapon)
      return std::string(option) + ": no weapon with id " + std::to_string(*weapon) + " in the catalogue";
  }
  return std::nullopt;
}

// Writes into the shared FightSetup that the fight scene is then played from. An option that was
// not given leaves its field as it stands, except in a level fight, where player 1's health and
// weapon get defaults.
void Simulator::SetUpFight() const {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  state->sides[0].controller = p1_.controller;
  state->sides[1].controller = p2_.controller;
  if (p1_.weapon) state->sides[0].weaponId = *p1_.weapon;
  if (p2_.weapon) state->sides[1].weaponId = *p2_.weapon;
  if (p1_.health) state->sides[0].health = *p1_.health;
  if (p2_.health) state->sides[1].health = *p2_.health;
  if (!level_) return;
  // Player 1 fights with a weapon of level 1, as a new player's equipped weapon.
  state->sides[0].health = p1_.health.value_or(LEVEL_P1_HEALTH);
  state->sides[0].weaponId = p1_.weapon.value_or(0);
  state->sides[0].damageFactor = WeaponManager::AttackBoost(1);
  state->activeLevel = *level_;
  // Comes last, so whatever it sets for the enemy replaces the player 2 values written above.
  LevelFight::SetUpEnemy(*state, eng::Service<LevelManager>::Get().GetLevelFromID(*level_));
}

// A named arena wins even in a level fight; the level's own arena is used only when none was
// named.
std::string Simulator::Scene() const {
  if (!arena_.empty()) return arena_;
  if (!level_) return FIGHT_SCENE;
  return LevelFight::Arena(eng::Service<LevelManager>::Get().GetLevelFromID(*level_));
}

// Needs a booted engine. A scene without a GameControl or without both fighters throws a
// DataError, which ends the whole batch.
Simulator::MatchResult Simulator::PlayMatch(uint64_t seed) {
  MatchResult result;
  SetUpFight();
  const std::string scene = Scene();
  engine_.LoadSceneNow(scene, seed);
  GameControl* control = eng::Service<GameControl>::Find();
  if (!control) throw eng::DataError(scene, "", "no GameControl in the fight scene");
  if (!control->Fighter(0) || !control->Fighter(1))
    throw eng::DataError(scene, "", "the fight scene set up no fighters");
  // Each side is read from the match every frame: a fighter switch puts a newcomer in a side.
  auto healthOf = [control](int side) {
    const Ninja* fighter = control->Fighter(side);
    return fighter ? fighter->Health() : 0.0f;
  };
  auto decided = [control] { return control->sides[0].won || control->sides[1].won; };

  // Reading health before this frame would take the setting of the starting health for a change in
  // the fight.
  engine_.Frame();  // the fighters take their starting health on their first frame
  // Kept only to tell whether the same fighter still stands in a side; these pointers are
  // compared, never followed.
  const Ninja* fighters[2] = {control->Fighter(0), control->Fighter(1)};
  float health[2] = {healthOf(0), healthOf(1)};
  // A second bound beside the game clock, for a match whose clock hardly moves. With a time limit
  // of 100 s and 60 frames a second it would be (100 * 4 + 10) * 60 = 24600 frames.
  auto frameLimit = static_cast<int64_t>(
      (MATCH_TIME_LIMIT * FRAMES_PER_GAME_SECOND_AT_WORST + COUNTDOWN_SECONDS_AT_MOST) * eng::Time::TargetFrameRate());
  for (int64_t frame = 0; frame < frameLimit && eng::Time::TimeSinceLevelLoad() < MATCH_TIME_LIMIT; ++frame) {
    engine_.Frame();
    for (int side = 0; side < 2; ++side) {
      const float now = healthOf(side);
      // A loss of health on one side is a hit for the other. A drop from 100 to 85 counts once,
      // however many blows fell in that frame; a newcomer entering at 60 after a fighter at 85
      // counts as none.
      if (control->Fighter(side) == fighters[side] && now < health[side]) ++(side == 0 ? result.p2Hits : result.p1Hits);
      fighters[side] = control->Fighter(side);
      health[side] = now;
    }
    if (decided()) break;
  }
  result.seconds = eng::Time::TimeSinceLevelLoad();
  // A last blow may take health below zero; the result shows 0.
  result.p1Health = std::max(health[0], 0.0f);
  result.p2Health = std::max(health[1], 0.0f);
  const bool p1Won = control->sides[0].won, p2Won = control->sides[1].won;
  // Both sides can win on the same frame, which makes a tie. Neither having won means that a limit
  // ended the match.
  result.winner = p1Won && p2Won ? 3 : p1Won ? 1 : p2Won ? 2 : 0;
  return result;
}

// The Wilson score interval, which stays useful for few matches and for rates near 0 or 1. With 6
// wins in 10 the centre is 0.572 and the half width 0.260, giving about 0.313 to 0.832. No matches
// give the whole range, and the clamps keep rounding errors from leaving it.
std::pair<double, double> Simulator::WinRateInterval(int64_t wins, int64_t matches) {
  if (matches <= 0) return {0, 1};
  double n = static_cast<double>(matches), p = static_cast<double>(wins) / n, z2 = WILSON_Z * WILSON_Z;
  double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  double half = WILSON_Z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

const char* Simulator::WinnerName(int winner) {
  switch (winner) {
    case 1: return "p1";
    case 2: return "p2";
    case 3: return "tie";
    default: return "none";
  }
}

// Prints the index as given; RunSimulation adds 1, so the lines count from 1.
std::string Simulator::MatchLine(int index, const MatchResult& r) {
  Json line = {{"match", index},
               {"winner", Simulator::WinnerName(r.winner)},
               {"seconds", Rounded(r.seconds, 3)},
               {"p1Hits", r.p1Hits},
               {"p2Hits", r.p2Hits},
               {"p1Health", Rounded(r.p1Health, 2)},
               {"p2Health", Rounded(r.p2Health, 2)}};
  return line.dump();
}

eng::EngineOptions Simulator::EngineOptionsFor(const std::filesystem::path& contentRoot) {
  eng::EngineOptions options;
  options.headless = true;
  options.memoryPrefs = true;  // simulated matches never touch the player's save
  options.unseen = true;
  options.contentRoot = contentRoot;
  return options;
}

ExitCode RunSimulation(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  std::string contentError;
  auto contentRoot = eng::Content::Find(cl.contentDir, contentError);
  if (!contentRoot) {
    err << "tiltblade: " << contentError << "\n";
    return ExitCode::usage;
  }
  const eng::EngineOptions options = Simulator::EngineOptionsFor(*contentRoot);
  uint64_t seed = cl.seed.value_or(1);
  // No more workers than matches: 8 processors and 3 matches give 3 jobs.
  const int jobs = static_cast<int>(std::min<int64_t>(cl.jobs.value_or(MatchWorkers::CoresAvailable()), cl.simulate));
  eng::Engine engine(options);
  Simulator::Side p2;
  // In a level fight player 2 stays at its defaults here, as the level sets up the enemy.
  if (!cl.level) p2 = {*Simulator::KindOf(cl.p2Kind), cl.p2Weapon, cl.p2Health};
  Simulator simulator(engine, {*Simulator::KindOf(cl.p1Kind), cl.p1Weapon, cl.p1Health}, p2, cl.level, cl.arena);
  Tally tally;
  // Runs in this process even when workers play the matches, so the output and the tally need no
  // sharing.
  auto report = [&](int64_t index, const Simulator::MatchResult& result) {
    out << Simulator::MatchLine(static_cast<int>(index + 1), result) << "\n";
    tally.Add(result);
  };
  // The seed depends only on the batch seed and the index, so it does not matter which worker
  // takes a match.
  auto play = [&](int64_t index) { return simulator.PlayMatch(MatchSeed(seed, index)); };
  const auto started = std::chrono::steady_clock::now();
  auto booted = started;
  double processorAtBoot = 0;
  try {
    BootGame(engine);
    if (auto problem = simulator.CheckIds()) {
      err << "tiltblade: " << *problem << "\n";
      return ExitCode::usage;
    }
    // PlayMatch does this again for each match, but in a forked worker that changes only the
    // worker's copy. Doing it here gives this process the level's enemy, whose controller the
    // summary reads below.
    simulator.SetUpFight();
    booted = std::chrono::steady_clock::now();
    processorAtBoot = ProcessorSeconds();
    if (jobs <= 1) {
      for (int64_t i = 0; i < cl.simulate; ++i) report(i, play(i));
    } else {
      out.flush();  // a worker's copy of the buffer must not come out a second time
      // On a failure the lines already reported stay in the output, but no summary follows them.
      if (auto failure = MatchWorkers::Run(jobs, cl.simulate, play, report)) {
        eng::LogError(failure->message);
        return failure->badData ? ExitCode::data : ExitCode::failed;
      }
    }
  } catch (const eng::DataError& e) {
    eng::LogError(e.Message());
    return ExitCode::data;
  }
  const std::string p2Kind =
      cl.level ? Simulator::WordOf(eng::Service<FightSetup>::Get().sides[1].controller) : cl.p2Kind;
  out << tally.Summary(cl, p2Kind, seed).dump() << "\n" << std::flush;
  // A stream stays failed after a bad write, so this one test after the flush also catches match
  // lines that were lost earlier.
  if (!out) {
    err << "tiltblade: cannot write the match results (disk full?)\n";
    return ExitCode::failed;
  }
  // Speed depends on the machine: it goes apart from the lines a seed reproduces. The start
  // (content checks, the boot scene) is counted apart; processor time adds the workers'.
  const auto now = std::chrono::steady_clock::now();
  // Measured from the end of the boot, as is the processor time, so short batches are not made to
  // look slow by the start.
  const double wall = std::chrono::duration<double>(now - booted).count();
  const double processor = ProcessorSeconds() - processorAtBoot;
  Json speed = {{"jobs", std::max(jobs, 1)},
                {"matchesPerSecond", Rounded(static_cast<double>(cl.simulate) / wall, 2)},
                {"gameSecondsPerSecond", Rounded(tally.TotalSeconds() / wall, 1)},
                {"gameSecondsPerProcessorSecond", Rounded(tally.TotalSeconds() / processor, 1)},
                {"bootSeconds", Rounded(std::chrono::duration<double>(booted - started).count(), 3)}};
  err << speed.dump() << "\n";
  return ExitCode::ok;
}
