#include "engine/platform/Replay.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Content.h"

namespace eng {

namespace {

using Json = nlohmann::json;

constexpr uint64_t FNV_OFFSET = 1469598103934665603ULL;
constexpr uint64_t FNV_PRIME = 1099511628211ULL;

void Digest(uint64_t& hash, const std::string& bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * FNV_PRIME;
}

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

InputEvent::Kind KindOf(const std::string& name) {
  for (auto kind : {InputEvent::Kind::key, InputEvent::Kind::pointer, InputEvent::Kind::move, InputEvent::Kind::wheel,
                    InputEvent::Kind::reset, InputEvent::Kind::focusLost})
    if (name == KindName(kind)) return kind;
  throw std::invalid_argument("unknown event kind \"" + name + "\"");
}

Json SavedToJson(const PrefsValues& saved) {
  Json out = Json::object();
  for (const auto& [key, value] : saved) {
    if (auto* i = std::get_if<int>(&value)) out[key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&value)) out[key] = {{"float", *f}};
    else out[key] = {{"string", std::get<std::string>(value)}};
  }
  return out;
}

PrefsValues SavedFromJson(const Json& json) {
  PrefsValues saved;
  for (const auto& [key, typed] : json.items()) {
    if (typed.contains("int")) saved[key] = typed.at("int").get<int>();
    else if (typed.contains("float")) saved[key] = typed.at("float").get<float>();
    else saved[key] = typed.at("string").get<std::string>();
  }
  return saved;
}

}  // namespace

std::string Replay::ContentVersion(const Content& content, const std::string& gameVersion) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  auto data = content.DataPath("");
  for (auto it = std::filesystem::recursive_directory_iterator(data, ec); !ec && it != decltype(it)(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  uint64_t hash = FNV_OFFSET;
  for (const auto& file : files) {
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
  auto partial = std::filesystem::path(file).concat(".tmp");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << json.dump();
    if (!out.flush()) {
      error = "cannot write \"" + partial.string() + "\"";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) error = "cannot write \"" + file.string() + "\": " + ec.message();
  return !ec;
}

std::optional<Replay> Replay::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the replay";
    return std::nullopt;
  }
  try {
    Json json = Json::parse(in);
    if (json.at("format").get<int>() != FORMAT) {
      error = file.string() + ": a replay of another format (" + json.at("format").dump() + ")";
      return std::nullopt;
    }
    Replay replay;
    replay.contentVersion = json.at("contentVersion").get<std::string>();
    replay.scene = json.at("scene").get<std::string>();
    replay.seed = json.at("seed").get<uint64_t>();
    replay.saved = SavedFromJson(json.at("saved"));
    replay.setup = json.at("setup").get<std::vector<std::string>>();
    replay.frameTimes = json.at("frameTimes").get<std::vector<float>>();
    for (const Json& e : json.at("events")) {
      TimedEvent timed{e.at("frame").get<int64_t>(),
                       {KindOf(e.at("kind").get<std::string>()),
                        e.at("key").get<std::string>(),
                        e.at("pointer").get<int>(),
                        e.at("down").get<bool>(),
                        {e.at("x").get<float>(), e.at("y").get<float>()}}};
      if (timed.frame < 0 || timed.frame >= static_cast<int64_t>(replay.frameTimes.size()))
        throw std::invalid_argument("an event at frame " + std::to_string(timed.frame) + " outside the replay");
      replay.events.push_back(std::move(timed));
    }
    for (float seconds : replay.frameTimes)
      if (!(seconds >= 0 && seconds <= 1)) throw std::invalid_argument("a frame time outside 0 to 1 s");
    return replay;
  } catch (const std::exception& e) {
    error = file.string() + ": not a replay (" + e.what() + ")";
    return std::nullopt;
  }
}

}  // namespace eng
