/*
 * Turns the program's arguments into a CommandLine, driven by one table of flags. Parse finds each
 * argument in the table, takes a value if the flag has a placeholder, and lets the flag's own
 * function convert and store it. Check then judges the combination as a whole. Help is built from
 * the same table, while the usage text is written out by hand and has to be kept in step. The
 * first mistake ends the parse with a message.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/Simulator.h"
#include "engine/core/EngineOptions.h"

namespace {

using Flag = CommandLine::Flag;
// A larger --jobs is lowered to this without a message, so 5000 gives 1024. The cap also keeps the
// value within an int.
constexpr long long MAX_JOBS = 1024;  // more processes than that would only crowd the machine

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// the check on end refuses "12x". It also takes no leading space or plus sign, fails on empty text
// and on values too large for T, and refuses a minus sign when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The empty placeholder marks a flag without a value, so Parse does not consume the argument after
// it. The setter is a plain function pointer, which a lambda without captures converts to.
Flag Switch(std::string name, std::string help, void (*set)(CommandLine&)) {
  return {std::move(name), "", std::move(help), [set](CommandLine& cl, const std::string&, std::string&) {
            set(cl);
            return true;
          }};
}

// Stores the text as it stands, with no check of its own. Parse has already refused an empty
// value, so an empty field still means the flag was not given.
Flag Text(std::string name, std::string placeholder, std::string help, std::string CommandLine::*field) {
  return {std::move(name), std::move(placeholder), std::move(help),
          [field](CommandLine& cl, const std::string& value, std::string&) {
            cl.*field = value;
            return true;
          }};
}

/// A whole number of at least minimum, handed to set.
template <class Set>
Flag Whole(std::string name, std::string placeholder, std::string help, long long minimum, Set set) {
  // The name is moved into the Flag below, so the function that reports errors needs its own copy.
  std::string shown = name;
  return {std::move(name), std::move(placeholder), std::move(help),
          [shown, minimum, set](CommandLine& cl, const std::string& value, std::string& error) {
            long long parsed = 0;
            // A refused value returns before set runs, leaving the field as it was. The minimum
            // itself is accepted, so --frames 0 passes while --simulate 0 does not.
            if (!ParseNumber(value, parsed) || parsed < minimum) {
              error =
                  shown + " needs a whole number of at least " + std::to_string(minimum) + ", got \"" + value + "\"";
              return false;
            }
            set(cl, parsed);
            return true;
          }};
}

// Only the form of the id is checked here, not whether the catalogue has such a weapon. Weapon 0
// is a valid choice, which is why the field is an optional and not a number with a special value.
Flag Weapon(std::string name, std::optional<int> CommandLine::*field) {
  std::string shown = name;
  return {std::move(name), "ID", "the weapon of that side (a catalogue id)",
          [shown, field](CommandLine& cl, const std::string& value, std::string& error) {
            int parsed = 0;
            if (!ParseNumber(value, parsed) || parsed < 0) {
              error = shown + " needs a weapon id (a whole number of 0 or more), got \"" + value + "\"";
              return false;
            }
            cl.*field = parsed;
            return true;
          }};
}

Flag Health(std::string name, std::optional<float> CommandLine::*field) {
  std::string shown = name;
  return {std::move(name), "H", "the starting health of that side",
          [shown, field](CommandLine& cl, const std::string& value, std::string& error) {
            float parsed = 0;
            // from_chars also reads "inf" and "nan" as floats. The test for a finite value stops
            // both; a NaN would otherwise slip through, because comparing it with 0 is false.
            if (!ParseNumber(value, parsed) || !std::isfinite(parsed) || parsed <= 0) {
              error = shown + " needs a number above 0, got \"" + value + "\"";
              return false;
            }
            cl.*field = parsed;
            return true;
          }};
}

/// A port number, 1 to 65535; false with a message naming the flag.
bool ParsePort(const std::string& flag, const std::string& text, uint16_t& port, std::string& error) {
  // The number is read into a wider type and narrowed only after the range check, so 65536 is
  // refused and cannot wrap round to 0. On failure port keeps its old value.
  unsigned parsed = 0;
  if (!ParseNumber(text, parsed) || parsed < 1 || parsed > 65535) {
    error = flag + " needs a port number from 1 to 65535, got \"" + text + "\"";
    return false;
  }
  port = static_cast<uint16_t>(parsed);
  return true;
}

// Names must match exactly, case included. The pointer leads into the static table of Flags, which
// does not change once built, so it stays valid.
const Flag* FindFlag(const std::string& name) {
  for (const Flag& flag : CommandLine::Flags())
    if (flag.name == name) return &flag;
  return nullptr;
}

}  // namespace

// The table is built on the first call and shared afterwards. Its order is the order of the help
// text. A new flag needs an entry here, a line in Usage, and a rule in Check if it does not go
// with every other flag.
const std::vector<Flag>& CommandLine::Flags() {
  static const std::vector<Flag> flags = {
      Text("--scene", "NAME", "start in data/scenes/NAME.json (default Home), after the boot scene",
           &CommandLine::scene),
      Text("--data-dir", "DIR", "keep the saved game and settings in DIR instead of the default place",
           &CommandLine::dataDir),
      Text("--content", "DIR", "read data/ and assets/ from DIR instead of ../share/tiltblade beside the binary",
           &CommandLine::contentDir),
      Switch("--fullscreen", "start in full screen (F11 or Alt+Enter switch; the choice is remembered)",
             [](CommandLine& cl) { cl.fullscreen = true; }),
      Switch("--windowed", "start in a window", [](CommandLine& cl) { cl.fullscreen = false; }),
      {"--renderer", "software|gl", "draw with SDL's software renderer or with OpenGL (the choice is remembered)",
       [](CommandLine& cl, const std::string& value, std::string& error) {
         // Checked while parsing, so an unknown renderer is reported as an argument mistake before
         // anything starts. The words accepted are those of EngineOptions::IsRenderer; the ones in
         // the messages are typed by hand.
         if (!eng::EngineOptions::IsRenderer(value)) {
           error = "--renderer needs software or gl, got \"" + value + "\"";
           return false;
         }
         cl.renderer = value;
         return true;
       }},
      {"--seed", "N", "make random choices repeatable",
       [](CommandLine& cl, const std::string& value, std::string& error) {
         // Being unsigned, the type makes "-1" fail to parse, so no separate test for negative
         // numbers is needed. Seed 0 is a real seed, told apart from no seed by the optional.
         uint64_t seed = 0;
         if (!ParseNumber(value, seed)) {
           error = "--seed needs a whole number of 0 or more, got \"" + value + "\"";
           return false;
         }
         cl.seed = seed;
         return true;
       }},
      Switch("--headless", "run without a window or sound at a fixed 60 frames per second (600 frames)",
             [](CommandLine& cl) { cl.headless = true; }),
      Whole("--frames", "N", "run N frames, then stop", 0, [](CommandLine& cl, long long n) { cl.frames = n; }),
      {"--set", "TYPE.FIELD=VALUE", "set a field of the first component of that type after the boot scene",
       [](CommandLine& cl, const std::string& value, std::string&) {
         // This flag may be given several times: each use adds to the list, in the order typed,
         // where other flags overwrite their earlier value. The TYPE.FIELD=VALUE form is not
         // checked here.
         cl.assignments.push_back(value);
         return true;
       }},
      Text("--input-script", "FILE", "play scripted input, one event a line (below)", &CommandLine::inputScript),
      Text("--dump", "FILE|-", "write the object tree as JSON after the last frame", &CommandLine::dumpFile),
      Whole("--dump-every", "N", "write one JSON line every N frames instead", 1,
            [](CommandLine& cl, long long n) { cl.dumpEvery = n; }),
      Text("--screenshot", "FILE", "run the frames (60 by default) in a window and save a PNG",
           &CommandLine::screenshotFile),
      Text("--replay", "FILE", "play a recorded fight back to the same end (with --headless and --dump too)",
           &CommandLine::replayFile),
      Whole("--simulate", "N", "play N computer matches headless; one JSON line each and a summary", 1,
            [](CommandLine& cl, long long n) { cl.simulate = n; }),
      Whole("--jobs", "N", "play the matches in N worker processes (default: one per core)", 1,
            [](CommandLine& cl, long long n) { cl.jobs = static_cast<int>(std::min<long long>(n, MAX_JOBS)); }),
      Text("--p1", "KIND", "the computer controller of player 1: " + Simulator::KindWords(), &CommandLine::p1Kind),
      Text("--p2", "KIND", "the computer controller of player 2", &CommandLine::p2Kind),
      Weapon("--p1-weapon", &CommandLine::p1Weapon),
      Weapon("--p2-weapon", &CommandLine::p2Weapon),
      Health("--p1-health", &CommandLine::p1Health),
      Health("--p2-health", &CommandLine::p2Health),
      {"--level", "ID", "player 2 is that campaign level's enemy, in its arena (1 to 50, hardcore -1 to -50)",
       [](CommandLine& cl, const std::string& value, std::string& error) {
         int parsed = 0;
         // Negative ids are let through because they name the hardcore levels. Only 0 and text
         // that is no whole number are refused, so an id beyond the range in the help, such as 70,
         // still passes this point.
         if (!ParseNumber(value, parsed) || parsed == 0) {
           error = "--level needs a level id (a whole number other than 0), got \"" + value + "\"";
           return false;
         }
         cl.level = parsed;
         return true;
       }},
      Text("--arena", "SCENE", "fight in that arena scene (default Hills, or the level's)", &CommandLine::arena),
      {"--host", "PORT", "host an online match on that port; the other player joins with --join",
       [](CommandLine& cl, const std::string& value, std::string& error) {
         uint16_t port = 0;
         if (!ParsePort("--host", value, port, error)) return false;
         cl.hostPort = port;
         return true;
       }},
      {"--join", "HOST:PORT", "join the online match hosted there",
       [](CommandLine& cl, const std::string& value, std::string& error) {
         // Splitting at the last colon lets the host part contain colons itself: "::1:7000" gives
         // host "::1" and port 7000. A colon in first place means there is no host. A missing
         // port, as in "example:", leaves empty text that ParsePort refuses.
         const auto colon = value.rfind(':');
         if (colon == std::string::npos || colon == 0) {
           error = "--join needs HOST:PORT, got \"" + value + "\"";
           return false;
         }
         uint16_t port = 0;
         if (!ParsePort("--join", value.substr(colon + 1), port, error)) return false;
         cl.joinHost = value.substr(0, colon);
         cl.joinPort = port;
         return true;
       }},
      Whole("--online-nudge", "FRAME", "a check of the out-of-sync path: push this side's player 1 after that frame", 0,
            [](CommandLine& cl, long long n) {
              // Capped before the narrowing, so a frame of 5000000000 becomes the largest 32-bit
              // number instead of wrapping to a small one that the fight would soon reach.
              cl.onlineNudge = static_cast<uint32_t>(std::min<long long>(n, UINT32_MAX));
            }),
      Text("--fields", "TYPE", "list the fields of a component type: defaults, units and ranges",
           &CommandLine::fieldsType),
      Switch("--help", "print this text", [](CommandLine& cl) { cl.help = true; }),
      Switch("--version", "print the version", [](CommandLine& cl) { cl.version = true; }),
  };
  return flags;
}

const char* CommandLine::Usage() {
  // The string is static because the function hands out a pointer into it, which has to outlive
  // the call.
  static const std::string usage =
      "usage: tiltblade [--scene NAME] [--data-dir DIR] [--content DIR] [--fullscreen|--windowed]\n"
      "                 [--renderer software|gl] [--seed N]\n"
      "       tiltblade --headless [--scene NAME] [--frames N] [--set TYPE.FIELD=VALUE]... [--input-script FILE]\n"
      "                 [--dump FILE|-] [--dump-every N]\n"
      "       tiltblade --screenshot FILE [--frames N] [--scene NAME]\n"
      "       tiltblade --replay FILE [--headless [--dump FILE|-]]\n"
      "       tiltblade --simulate N --p1 KIND --p2 KIND [--p1-weapon ID] [--p2-weapon ID]\n"
      "                 [--p1-health H] [--p2-health H] [--arena SCENE] [--seed S] [--jobs N]\n"
      "       tiltblade --simulate N --level ID --p1 KIND [--p1-weapon ID] [--arena SCENE] [--seed S] [--jobs N]\n"
      "                 (KIND: " +
      Simulator::KindWords() +
      "; ID: 1 to 50, -1 to -50)\n"
      "       tiltblade --host PORT [--arena SCENE] [--seed N] [--headless [--input-script FILE] [--frames N]]\n"
      "       tiltblade --join HOST:PORT [--headless [--input-script FILE] [--frames N]]\n"
      "       tiltblade --fields TYPE | --help | --version";
  return usage.c_str();
}

const std::string& CommandLine::Help() {
  static const std::string help = [] {
    std::string text = std::string(Usage()) + "\n\n";
    for (const Flag& flag : Flags()) {
      std::string call = flag.name + (flag.placeholder.empty() ? "" : " " + flag.placeholder);
      // Help texts start in one column: the call is padded to 26 characters, so "--frames N" with
      // its 10 gets 16 spaces. A call of 26 or more gets a single space, and the comparison also
      // keeps the unsigned subtraction from wrapping round to a huge count.
      text += "  " + call + std::string(call.size() < 26 ? 26 - call.size() : 1, ' ') + flag.help + "\n";
    }
    text +=
        "\n"
        "Input script lines: FRAME KEY down|up, FRAME tap X Y (a press and release), FRAME touch ID\n"
        "down|up X Y (a held finger), FRAME click LABEL (a press and release on the visible button\n"
        "whose label reads LABEL, case ignored; exit code 2 when there is none) or FRAME focus lost\n"
        "(the window loses the keyboard focus, which pauses a fight). X and Y are layout positions\n"
        "of the 1920x1080 screen; frames count from 0. Keys: A, D, Left, Right, Escape, ...;\n"
        "game pads: Pad1Left, Pad1Right, Pad2Left, Pad2Right.\n"
        "--set DevBalance.gold=N (and .silver) replaces the saved balances at start-up; --set\n"
        "TimeServerSettings.host=H (and .port) points the free gift and the daily battle at another\n"
        "NTP server.\n"
        "Online, a script's frames count from the fight's first frame, and either pair of keys steers\n"
        "this side's fighter. A headless online run prints one JSON line when the fight ends (its\n"
        "deciding frame, winner and state hash), when --frames N fight frames have run (with the\n"
        "frames per second held and the frames held waiting per minute) or when it fails (exit code\n"
        "1, with the reason).\n"
        "--fields TYPE lists each tunable a component reads from data with its default, unit and\n"
        "range; data or --set outside a field's range is refused.\n"
        "Simulations never touch the saved game; the same seed prints the same lines, however many\n"
        "jobs play them. The speed line on standard error gives game seconds per wall second and per\n"
        "processor second, the start apart. Against a level, player 1 has health 100 and weapon 0\n"
        "unless --p1-health and --p1-weapon say otherwise.\n"
        "Without --content the game reads ../share/tiltblade/ beside its binary, where an install\n"
        "puts it (a build links that folder to the source tree).\n"
        "Exit codes: 0 ok, 1 failed (a dump or results that could not be written), 2 bad arguments\n"
        "(with a usage line), 3 bad data (the message names the file and the JSON path).";
    return text;
  }();
  return help;
}

std::string CommandLine::VersionLine() { return std::string("tiltblade ") + TILTBLADE_VERSION; }

// The arguments must come without the program's name, since the first one is already looked up as
// a flag. When a flag that holds one value is repeated, the last use wins.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    // The short -h is translated here and has no entry in the table, so the help text does not
    // list it.
    const Flag* flag = FindFlag(args[i] == "-h" ? "--help" : args[i]);
    if (!flag) {
      error = "unknown argument \"" + args[i] + "\"";
      return std::nullopt;
    }
    std::string value;
    if (!flag->placeholder.empty()) {
      // An empty value counts as missing, because several fields use an empty string to mean that
      // the flag was not given.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = flag->name + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken whatever it looks like, which is what lets --level -5 work
      // although the value starts with a dash. Advancing i keeps the value from being read as a
      // flag in the next round.
      value = args[++i];
    }
    if (!flag->apply(cl, value, error)) return std::nullopt;
  }
  // Combinations are judged only after the last argument, so the order in which flags are typed
  // makes no difference to the rules.
  if (!cl.Check(error)) return std::nullopt;
  return cl;
}

// Flags that do not go together.
bool CommandLine::Check(std::string& error) const {
  // Every rule below returns at once through this helper, so only the first one broken is
  // reported. Later rules rely on what earlier ones have ruled out.
  auto fail = [&](std::string message) {
    error = std::move(message);
    return false;
  };
  if (headless && !screenshotFile.empty()) return fail("--screenshot needs a window; leave out --headless");
  // A screenshot run counts as well as a headless one here. Playing or hosting a match in a plain
  // window does not, so --host with --input-script also needs --headless.
  if (!headless && (!dumpFile.empty() || !inputScript.empty() || dumpEvery > 0) && screenshotFile.empty())
    return fail("--dump, --dump-every and --input-script go with --headless or --screenshot");
  // The optionals are tested for being set, not for their value.
  const bool online = hostPort || joinPort;
  if (hostPort && joinPort) return fail("--host and --join do not go together");
  if (online && (simulate > 0 || !replayFile.empty() || !screenshotFile.empty()))
    return fail("--host and --join play a match; leave out --simulate, --replay and --screenshot");
  if (online && frames && !headless) return fail("--frames goes with --host and --join only when headless");
  if (onlineNudge && !online) return fail("--online-nudge goes with --host or --join");
  if (!arena.empty() && joinPort) return fail("the host chooses the arena; leave out --arena with --join");
  // An arena counts as a simulation flag unless this side hosts: --host 7000 --arena Hills passes,
  // while --arena Hills alone is refused by the next rule. The optionals count even when they hold
  // 0, so --p1-weapon 0 is noticed too.
  bool sidesGiven = !p1Kind.empty() || !p2Kind.empty() || p1Weapon || p2Weapon || p1Health || p2Health ||
                    (!arena.empty() && !hostPort);
  // Since --simulate takes no number below 1, a value of 0 means that the flag was not given.
  if (simulate == 0 && (sidesGiven || level))
    return fail("--p1, --p2, their weapon and health, --level and --arena go with --simulate");
  if (level && (!p2Kind.empty() || p2Weapon || p2Health))
    return fail("--level sets player 2 from the level; leave out --p2, --p2-weapon and --p2-health");
  // Player 1 always needs a kind in a simulation. Player 2 gets its fighter from --p2 or from the
  // level, and the rule before has already refused both together.
  if (simulate > 0 && (p1Kind.empty() || (p2Kind.empty() && !level)))
    return fail("--simulate needs --p1 KIND and either --p2 KIND or --level ID");
  for (const auto& [option, kind] : {std::pair{"--p1", &p1Kind}, std::pair{"--p2", &p2Kind}}) {
    // With a level, --p2 is skipped because its kind is empty by then. Otherwise both kinds are
    // known to be filled in, so what fails here is a word KindOf does not know. The option is a
    // plain character pointer, hence the std::string: it compares the text and not the addresses.
    if (simulate > 0 && !(option == std::string("--p2") && level) && !Simulator::KindOf(*kind))
      return fail(std::string(option) + " needs a controller kind (" + Simulator::KindWords() + "), got \"" + *kind +
                  "\"");
  }
  if (simulate > 0 && !screenshotFile.empty()) return fail("--simulate runs without a window; leave out --screenshot");
  // Scripted input and changed fields would steer the fight away from its recording. Dumps stay
  // allowed, so the end of a replayed fight can be written out.
  if (!replayFile.empty() && (simulate > 0 || !inputScript.empty() || !assignments.empty()))
    return fail("--replay plays what was recorded; leave out --simulate, --input-script and --set");
  return true;
}
