#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Content;

/// The physics layers by name and named sets of rules for which layers collide, defined once in
/// data/physics/layers.json:
///   {"layers": {"Default": 0, "Fighter": 9, ...},
///    "ruleSets": {"fight": [{"layers": ["Fighter", "Weapon"], "collide": true}, ...], ...}}
/// A set's rules apply in order; layer pairs a set does not name keep what they had.
class PhysicsLayers {
 public:
  struct Rule {
    int layerA;
    int layerB;
    bool collide;
  };

  /// The file of the content root; no names at all when there is none. Raises DataError.
  static PhysicsLayers Load(const Content& content);
  /// Raises DataError naming `file` and the JSON path of what is wrong.
  static PhysicsLayers Read(const nlohmann::json& json, const std::string& file);

  /// The number (0..31) of a named layer.
  std::optional<int> Number(const std::string& name) const;
  /// The rules of a named set; null when there is none.
  const std::vector<Rule>* RuleSet(const std::string& name) const;
  /// Every layer name, in alphabetical order, for messages.
  std::string NameList() const;

 private:
  std::map<std::string, int> numbers_;
  std::map<std::string, std::vector<Rule>> ruleSets_;
};

}  // namespace eng
