#pragma once
#include <optional>
#include <string>

namespace eng {

class Scene;

/// Why an assignment failed. noTarget: the type is known but nothing in the scene has it yet.
struct AssignmentError {
  std::string message;
  bool noTarget = false;
  bool operator==(const AssignmentError&) const = default;
};

/// Sets a reflected tunable from text "Type.field=value" on the first component of that type
/// (or one derived from it) in the scene, by ComponentLookup's rule. The value is read as JSON
/// when it parses, else as a string.
/// Returns the error, or nothing on success.
std::optional<AssignmentError> AssignField(Scene& scene, const std::string& assignment);

}  // namespace eng
