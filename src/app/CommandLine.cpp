#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/Simulator.h"

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
  static const std::string usage =
      "usage: tiltblade [--scene NAME] [--data-dir DIR] [--content DIR] [--fullscreen|--windowed] [--seed N]\n"
      "       tiltblade --headless [--scene NAME] [--frames N] [--set TYPE.FIELD=VALUE]... [--input-script FILE]\n"
      "                 [--dump FILE|-] [--dump-every N]\n"
      "       tiltblade --screenshot FILE [--frames N] [--scene NAME]\n"
      "       tiltblade --simulate N --p1 KIND --p2 KIND [--p1-weapon ID] [--p2-weapon ID]\n"
      "                 [--p1-health H] [--p2-health H] [--arena SCENE] [--seed S]   (KIND: " +
      Simulator::KindWords() +
      ")\n"
      "       tiltblade --simulate N --level ID --p1 KIND [--p1-weapon ID] [--arena SCENE] [--seed S]"
      "   (ID: 1 to 50, -1 to -50)";
  return usage.c_str();
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](auto& out, long long minimum) {
      std::string text;
      if (!value(text)) return false;
      long long parsed = 0;
      if (!ParseNumber(text, parsed) || parsed < minimum) {
        error = arg + " needs a whole number of at least " + std::to_string(minimum) + ", got \"" + text + "\"";
        return false;
      }
      out = static_cast<std::decay_t<decltype(out)>>(parsed);
      return true;
    };
    auto health = [&](std::optional<float>& out) {
      std::string text;
      if (!value(text)) return false;
      float parsed = 0;
      if (!ParseNumber(text, parsed) || !std::isfinite(parsed) || parsed <= 0) {
        error = arg + " needs a number above 0, got \"" + text + "\"";
        return false;
      }
      out = parsed;
      return true;
    };
    auto weapon = [&](std::optional<int>& out) {
      std::string text;
      if (!value(text)) return false;
      int parsed = 0;
      if (!ParseNumber(text, parsed) || parsed < 0) {
        error = arg + " needs a weapon id (a whole number of 0 or more), got \"" + text + "\"";
        return false;
      }
      out = parsed;
      return true;
    };
    bool ok = true;
    if (arg == "--headless") cl.headless = true;
    else if (arg == "--fullscreen") cl.fullscreen = true;
    else if (arg == "--windowed") cl.fullscreen = false;
    else if (arg == "--help" || arg == "-h") cl.help = true;
    else if (arg == "--scene") ok = value(cl.scene);
    else if (arg == "--content") ok = value(cl.contentDir);
    else if (arg == "--data-dir") ok = value(cl.dataDir);
    else if (arg == "--input-script") ok = value(cl.inputScript);
    else if (arg == "--dump") ok = value(cl.dumpFile);
    else if (arg == "--screenshot") ok = value(cl.screenshotFile);
    else if (arg == "--set") {
      std::string assignment;
      ok = value(assignment);
      if (ok) cl.assignments.push_back(assignment);
    } else if (arg == "--frames") {
      int64_t frames = 0;
      ok = number(frames, 0);
      if (ok) cl.frames = frames;
    } else if (arg == "--dump-every") {
      ok = number(cl.dumpEvery, 1);
    } else if (arg == "--simulate") {
      ok = number(cl.simulate, 1);
    } else if (arg == "--p1") {
      ok = value(cl.p1Kind);
    } else if (arg == "--p2") {
      ok = value(cl.p2Kind);
    } else if (arg == "--p1-weapon") {
      ok = weapon(cl.p1Weapon);
    } else if (arg == "--p2-weapon") {
      ok = weapon(cl.p2Weapon);
    } else if (arg == "--level") {
      std::string text;
      int parsed = 0;
      ok = value(text) && ParseNumber(text, parsed) && parsed != 0;
      if (!ok && error.empty()) error = "--level needs a level id (a whole number other than 0), got \"" + text + "\"";
      if (ok) cl.level = parsed;
    } else if (arg == "--arena") {
      ok = value(cl.arena);
    } else if (arg == "--p1-health") {
      ok = health(cl.p1Health);
    } else if (arg == "--p2-health") {
      ok = health(cl.p2Health);
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      std::string text;
      ok = value(text) && ParseNumber(text, seed);
      if (!ok && error.empty()) error = "--seed needs a whole number of 0 or more, got \"" + text + "\"";
      if (ok) cl.seed = seed;
    } else {
      error = "unknown argument \"" + arg + "\"";
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  if (cl.headless && !cl.screenshotFile.empty()) {
    error = "--screenshot needs a window; leave out --headless";
    return std::nullopt;
  }
  if (!cl.headless && (!cl.dumpFile.empty() || !cl.inputScript.empty() || cl.dumpEvery > 0) &&
      cl.screenshotFile.empty()) {
    error = "--dump, --dump-every and --input-script go with --headless or --screenshot";
    return std::nullopt;
  }
  bool sidesGiven = !cl.p1Kind.empty() || !cl.p2Kind.empty() || cl.p1Weapon || cl.p2Weapon || cl.p1Health ||
                    cl.p2Health || !cl.arena.empty();
  if (cl.simulate == 0 && (sidesGiven || cl.level)) {
    error = "--p1, --p2, their weapon and health, --level and --arena go with --simulate";
    return std::nullopt;
  }
  if (cl.level && (!cl.p2Kind.empty() || cl.p2Weapon || cl.p2Health)) {
    error = "--level sets player 2 from the level; leave out --p2, --p2-weapon and --p2-health";
    return std::nullopt;
  }
  if (cl.simulate > 0 && (cl.p1Kind.empty() || (cl.p2Kind.empty() && !cl.level))) {
    error = "--simulate needs --p1 KIND and either --p2 KIND or --level ID";
    return std::nullopt;
  }
  for (const auto& [option, kind] : {std::pair{"--p1", &cl.p1Kind}, std::pair{"--p2", &cl.p2Kind}}) {
    if (cl.simulate > 0 && !(option == std::string("--p2") && cl.level) && !Simulator::KindOf(*kind)) {
      error = std::string(option) + " needs a controller kind (" + Simulator::KindWords() + "), got \"" + *kind + "\"";
      return std::nullopt;
    }
  }
  if (cl.simulate > 0 && !cl.screenshotFile.empty()) {
    error = "--simulate runs without a window; leave out --screenshot";
    return std::nullopt;
  }
  return cl;
}
