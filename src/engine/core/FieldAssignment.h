#pragma once
#include <optional>
#include <string>

namespace eng {

class Scene;

/// Sets a reflected tunable from text "Type.field=value" on the first component of that type
/// (or one derived from it). The value is read as JSON when it parses, else as a string.
/// Returns an error message, or nothing on success.
std::optional<std::string> AssignField(Scene& scene, const std::string& assignment);

}  // namespace eng
