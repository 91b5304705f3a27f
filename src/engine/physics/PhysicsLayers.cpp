/*
 * Turns the layer JSON into lookup tables and answers queries on them. Load finds the file and
 * passes the parsed JSON to Read, which has a LayerFileReader check and convert the layer numbers
 * first and the rule sets after, because rules are resolved from names to numbers against the
 * finished number table. A failed check throws, so a caller gets a whole table or none.
 */
#include "engine/physics/PhysicsLayers.h"

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/Template.h"
#include "engine/physics/internal/CollisionRules.h"

namespace eng {

namespace {

using Json = nlohmann::json;

/// Reads one file's layer table, failing with the JSON path of the bad value.
class LayerFileReader {
 public:
  explicit LayerFileReader(std::string file) : file_(std::move(file)) {}

  std::map<std::string, int> ReadNumbers(const Json& layers) const {
    if (!layers.is_object()) Fail("/layers", "expected {\"Name\": number, ...}");
    std::map<std::string, int> numbers;
    // The reverse of the result, kept to detect two names on one number.
    std::map<int, std::string> names;
    for (auto& [name, number] : layers.items()) {
      std::string at = "/layers/" + name;
      if (name.empty()) Fail(at, "a layer name may not be empty");
      // The range is tested on 64 bits before narrowing to int, so 4294967296 is refused instead
      // of wrapping to 0.
      if (!number.is_number_integer() || number.get<int64_t>() < 0 ||
          number.get<int64_t>() >= CollisionRules::LAYER_COUNT)
        Fail(at, "expected a layer 0 to 31, got " + number.dump());
      // emplace leaves an existing entry alone, so `taken` is the earlier name: {"A": 3, "B": 3}
      // fails at /layers/B, saying that layer 3 is already named "A".
      auto [taken, added] = names.emplace(number.get<int>(), name);
      if (!added) Fail(at, "layer " + number.dump() + " is already named \"" + taken->second + "\"");
      numbers[name] = number.get<int>();
    }
    return numbers;
  }

  std::vector<PhysicsLayers::Rule> ReadRuleSet(const Json& rules, const std::string& at,
                                               const std::map<std::string, int>& numbers) const {
    if (!rules.is_array()) Fail(at, "expected a list of rules");
    std::vector<PhysicsLayers::Rule> out;
    for (size_t i = 0; i < rules.size(); ++i) out.push_back(ReadRule(rules[i], at + "/" + std::to_string(i), numbers));
    return out;
  }

  // Never returns, and the callers count on it: after a check they use the value without testing
  // it again.
  [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
    throw DataError(file_, path, message);
  }

 private:
  PhysicsLayers::Rule ReadRule(const Json& rule, const std::string& at,
                               const std::map<std::string, int>& numbers) const {
    if (!rule.is_object()) Fail(at, R"(expected {"layers": ["A", "B"], "collide": true or false})");
    // Runs before the required keys are looked up, so a misspelt "colide" is reported as an
    // unknown key rather than as a missing "collide".
    for (auto& [key, value] : rule.items())
      if (key != "layers" && key != "collide") Fail(at + "/" + key, "unknown key \"" + key + "\"");
    auto layers = rule.find("layers");
    // The same name twice is accepted and makes a rule for a layer against itself.
    if (layers == rule.end() || !layers->is_array() || layers->size() != 2)
      Fail(at + "/layers", "expected two layer names");
    auto collide = rule.find("collide");
    if (collide == rule.end() || !collide->is_boolean()) Fail(at + "/collide", "expected true or false");
    return {Layer((*layers)[0], at + "/layers/0", numbers), Layer((*layers)[1], at + "/layers/1", numbers),
            collide->get<bool>()};
  }

  // Layers are given by name here: a plain number is refused even when it is in range.
  int Layer(const Json& name, const std::string& at, const std::map<std::string, int>& numbers) const {
    if (!name.is_string()) Fail(at, "expected a layer name, got " + name.dump());
    auto it = numbers.find(name.get<std::string>());
    if (it == numbers.end()) Fail(at, "unknown layer \"" + name.get<std::string>() + "\"");
    return it->second;
  }

  std::string file_;
};

}  // namespace

PhysicsLayers PhysicsLayers::Load(const Content& content) {
  auto file = content.DataPath("physics/layers.json");
  if (!std::filesystem::exists(file)) return {};
  std::string shown = content.Describe(file);
  return Read(ReadJsonFile(file, shown), shown);
}

PhysicsLayers PhysicsLayers::Read(const Json& json, const std::string& file) {
  LayerFileReader reader(file);
  // Must come first, since value() below throws its own type error on anything but an object. The
  // empty path stands for the whole document.
  if (!json.is_object()) reader.Fail("", R"(expected {"layers": {...}, "ruleSets": {...}})");
  for (auto& [key, value] : json.items())
    if (key != "layers" && key != "ruleSets") reader.Fail("/" + key, "unknown key \"" + key + "\"");
  PhysicsLayers table;
  // Either section may be left out and then counts as empty.
  table.numbers_ = reader.ReadNumbers(json.value("layers", Json::object()));
  const Json sets = json.value("ruleSets", Json::object());
  if (!sets.is_object()) reader.Fail("/ruleSets", "expected {\"name\": [rules], ...}");
  for (auto& [name, rules] : sets.items())
    table.ruleSets_[name] = reader.ReadRuleSet(rules, "/ruleSets/" + name, table.numbers_);
  return table;
}

std::optional<int> PhysicsLayers::Number(const std::string& name) const {
  auto it = numbers_.find(name);
  if (it == numbers_.end()) return std::nullopt;
  return it->second;
}

// The pointer reaches into this table, so it must not be kept once the table is replaced or
// destroyed.
const std::vector<PhysicsLayers::Rule>* PhysicsLayers::RuleSet(const std::string& name) const {
  auto it = ruleSets_.find(name);
  return it == ruleSets_.end() ? nullptr : &it->second;
}

std::string PhysicsLayers::NameList() const {
  std::string list;
  for (auto& [name, number] : numbers_) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

}  // namespace eng
