/*
 * Writes a recorded run to JSON and reads it back, and computes the content version that ties a
 * recording to the game data it was made with. Save writes a temporary file and renames it into
 * place. Load reads the text within a size limit, checks the format number first, then converts
 * the fields with helpers that throw; one catch turns those exceptions into the error text.
 * LoadFor adds the comparison of content versions. Frame times are decoded before events, because
 * their count bounds the frames that events may name.
 */
#include "engine/platform/Replay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Content.h"
#include "engine/platform/BoundedFile.h"

namespace eng {

namespace {

using Json = nlohmann::json;

constexpr uint64_t FNV_OFFSET = 1469598103934665603ULL;
constexpr uint64_t FNV_PRIME = 1099511628211ULL;

// Each byte is mixed into the result of those before it, so order matters, and successive calls
// continue the same hash.
void Digest(uint64_t& hash, const std::string& bytes) {
  // Unsigned, so a byte above 127 is not sign-extended and the XOR touches only the low eight
  // bits.
  for (unsigned char c : bytes) hash = (hash ^ c) * FNV_PRIME;
}

// These names are stored in replay files: changing one makes KindOf reject the recordings that
// hold it.
const char* KindName(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::key: return "key";
    case InputEvent::Kind::pointer: return "pointer";
    case InputEvent::Kind::move: return "move";
    case InputEvent::Kind::wheel: return "wheel";
    case InputEvent::Kind::reset: return "reset";
    case InputEvent::Kind::focusLost: return "focusLost";
  }
  return "";
}

// Searches through KindName so that both directions share one set of names; a new kind has to join
// this list as well as the switch.
InputEvent::Kind KindOf(const std::string& name) {
  for (auto kind : {InputEvent::Kind::key, InputEvent::Kind::pointer, InputEvent::Kind::move, InputEvent::Kind::wheel,
                    InputEvent::Kind::reset, InputEvent::Kind::focusLost})
    if (name == KindName(kind)) return kind;
  throw std::invalid_argument("unknown event kind \"" + name + "\"");
}

// Each value is stored under the name of its type, so a float 1 comes back as a float and not as
// an int: {"volume": {"float": 1.0}}.
Json SavedToJson(const PrefsValues& saved) {
  Json out = Json::object();
  for (const auto& [key, value] : saved) {
    if (auto* i = std::get_if<int>(&value)) out[key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&value)) out[key] = {{"float", *f}};
    else out[key] = {{"string", std::get<std::string>(value)}};
  }
  return out;
}

// The library converts numbers with plain casts, which for a value outside the type is
// undefined: every number is checked against its type before it is taken.

/// An integer that T holds; anything else is refused, naming `what`.
template <class T>
T IntegerOf(const Json& value, const std::string& what) {
  using Limits = std::numeric_limits<T>;
  // The parser keeps non-negative integers as unsigned, so this branch takes them. For a 32-bit
  // int, 2147483647 passes; 2147483648 fails here and, being unsigned, is kept out of the branch
  // below too.
  if (value.is_number_unsigned() && value.template get<uint64_t>() <= static_cast<uint64_t>(Limits::max()))
    return static_cast<T>(value.template get<uint64_t>());
  // Left out for unsigned types, so -1 for a uint64_t goes straight to the throw.
  if constexpr (Limits::is_signed)
    if (value.is_number_integer() && !value.is_number_unsigned() &&  // below 0 here
        value.template get<int64_t>() >= static_cast<int64_t>(Limits::min()))
      return static_cast<T>(value.template get<int64_t>());
  throw std::invalid_argument(what + " is not an integer from " + std::to_string(Limits::min()) + " to " +
                              std::to_string(Limits::max()) + " (" + value.dump() + ")");
}

/// A finite number within a float; anything else is refused, naming `what`.
float FloatOf(const Json& value, const std::string& what) {
  // Compared as a double, before the cast: 1e39 is finite there but above the largest float, about
  // 3.4e38.
  if (value.is_number() && std::isfinite(value.get<double>()) &&
      std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
    return static_cast<float>(value.get<double>());
  throw std::invalid_argument(what + " is not a number within a float (" + value.dump() + ")");
}

PrefsValues SavedFromJson(const Json& json) {
  PrefsValues saved;
  for (const auto& [key, typed] : json.items()) {
    // An entry that is not an object, or has none of the three type names, ends at at("string"),
    // which throws.
    if (typed.contains("int")) saved[key] = IntegerOf<int>(typed.at("int"), "saved \"" + key + "\"");
    else if (typed.contains("float")) saved[key] = FloatOf(typed.at("float"), "saved \"" + key + "\"");
    else saved[key] = typed.at("string").get<std::string>();
  }
  return saved;
}

const Json& ListOf(const Json& json, const std::string& key) {
  const Json& list = json.at(key);
  // The library lets a loop run over other values too: a bare number counts as one element and
  // null as none, so without this check a scalar would pass as a list.
  if (!list.is_array()) throw std::invalid_argument("\"" + key + "\" is not a list");
  return list;
}

std::vector<float> FrameTimesFromJson(const Json& json) {
  std::vector<float> frameTimes;
  for (const Json& value : json) {
    const float seconds = FloatOf(value, "a frame time");
    // Both ends are allowed: 0 and 1 pass, 1.5 is refused.
    if (!(seconds >= 0 && seconds <= 1)) throw std::invalid_argument("a frame time outside 0 to 1 s");
    frameTimes.push_back(seconds);
  }
  return frameTimes;
}

/// The events in the order they came; an event may not come before the one listed ahead of it.
std::vector<Replay::TimedEvent> EventsFromJson(const Json& json, size_t frames) {
  std::vector<Replay::TimedEvent> events;
  for (const Json& e : json) {
    // at() throws on a missing field, so an incomplete event is refused and not filled with
    // defaults.
    Replay::TimedEvent timed{IntegerOf<int64_t>(e.at("frame"), "an event's frame"),
                             {KindOf(e.at("kind").get<std::string>()),
                              e.at("key").get<std::string>(),
                              IntegerOf<int>(e.at("pointer"), "an event's pointer"),
                              e.at("down").get<bool>(),
                              {FloatOf(e.at("x"), "an event's x"), FloatOf(e.at("y"), "an event's y")}}};
    // With 100 frame times the valid frames are 0 to 99.
    if (timed.frame < 0 || timed.frame >= static_cast<int64_t>(frames))
      throw std::invalid_argument("an event at frame " + std::to_string(timed.frame) + " outside the replay");
    // Equal frames pass: several events can share a frame and keep their listed order.
    if (!events.empty() && timed.frame < events.back().frame)
      throw std::invalid_argument("an event at frame " + std::to_string(timed.frame) + " after one at frame " +
                                  std::to_string(events.back().frame));
    events.push_back(std::move(timed));
  }
  return events;
}

}  // namespace

std::string Replay::ContentVersion(const Content& content, const std::string& gameVersion) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  auto data = content.DataPath("");
  for (auto it = std::filesystem::recursive_directory_iterator(data, ec); !ec && it != decltype(it)(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // The hash depends on the order of the files, and directory iteration promises none.
  std::sort(files.begin(), files.end());
  uint64_t hash = FNV_OFFSET;
  for (const auto& file : files) {
    // The path relative to the data folder, with forward slashes, keeps the version independent of
    // where the game is installed, while renaming a file still feeds different bytes into the
    // hash.
    Digest(hash, std::filesystem::relative(file, data, ec).generic_string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Digest(hash, bytes.str());
  }
  std::ostringstream text;
  text << gameVersion << "+" << std::hex << hash;
  return text.str();
}

bool Replay::Save(const std::filesystem::path& file, std::string& error) const {
  Json eventList = Json::array();
  for (const TimedEvent& e : events)
    eventList.push_back({{"frame", e.frame},
                         {"kind", KindName(e.event.kind)},
                         {"key", e.event.key},
                         {"pointer", e.event.pointer},
                         {"down", e.event.down},
                         {"x", e.event.position.x},
                         {"y", e.event.position.y}});
  Json json = {{"format", FORMAT},
               {"contentVersion", contentVersion},
               {"scene", scene},
               {"seed", seed},
               {"saved", SavedToJson(saved)},
               {"setup", setup},
               {"frameTimes", frameTimes},
               {"events", eventList}};
  // A replay already at this path stays as it is until the new one is fully written and renamed
  // over it.
  auto partial = std::filesystem::path(file).concat(".tmp");
  std::error_code ec;
  try {
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      // A saved text that is not UTF-8 (the store keeps any bytes) is written made valid.
      out << json.dump(-1, ' ', false, Json::error_handler_t::replace);
      // Buffered bytes may leave the stream only here, so a failed write can first show at this
      // check. Leaving the block closes the file before the rename.
      if (!out.flush()) throw std::runtime_error("cannot write \"" + partial.string() + "\"");
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) throw std::runtime_error("cannot write \"" + file.string() + "\": " + ec.message());
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    // The error_code overload keeps a failed clean-up from throwing out of the handler.
    std::filesystem::remove(partial, ec);
    return false;
  }
}

std::optional<Replay> Replay::Load(const std::filesystem::path& file, std::string& error) {
  bool refused = false;
  auto text = BoundedFile::Read(file, MAX_FILE_BYTES, error, refused);
  if (!text) {
    error = file.string() + ": cannot read the replay (" + error + ")";
    return std::nullopt;
  }
  try {
    Json json = Json::parse(*text);
    // Checked ahead of the other fields, so a replay with another layout is reported as such and
    // not as one with a missing field.
    if (IntegerOf<int64_t>(json.at("format"), "the format") != FORMAT) {
      error = file.string() + ": a replay of another format (" + json.at("format").dump() + ")";
      return std::nullopt;
    }
    Replay replay;
    replay.contentVersion = json.at("contentVersion").get<std::string>();
    replay.scene = json.at("scene").get<std::string>();
    replay.seed = IntegerOf<uint64_t>(json.at("seed"), "the seed");
    replay.saved = SavedFromJson(json.at("saved"));
    replay.setup = json.at("setup").get<std::vector<std::string>>();
    replay.frameTimes = FrameTimesFromJson(ListOf(json, "frameTimes"));
    replay.events = EventsFromJson(ListOf(json, "events"), replay.frameTimes.size());
    return replay;
  } catch (const std::exception& e) {
    error = file.string() + ": not a replay (" + e.what() + ")";
    return std::nullopt;
  }
}

std::optional<Replay> Replay::LoadFor(const std::filesystem::path& file, const std::string& contentVersion,
                                      std::string& error) {
  auto replay = Load(file, error);
  // A failed Load passes through with its own error text; only a replay that loaded is compared.
  if (replay && replay->contentVersion != contentVersion) {
    error = file.string() + ": recorded with content version " + replay->contentVersion + ", but this game has " +
            contentVersion + "; it would not play the same fight";
    return std::nullopt;
  }
  return replay;
}

}  // namespace eng
