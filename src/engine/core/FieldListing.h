#pragma once
#include <optional>
#include <string>

namespace eng {

class Scene;

/// What --fields TYPE prints: every field a component type reflects with its default value, its
/// unit and its range, tunables first; for a retired type name, those of its successors;
/// nothing when no component type has that name. The
/// component lives in the scene (of a running engine) while it is listed, and never wakes.
std::optional<std::string> ListFields(Scene& scene, const std::string& type);

}  // namespace eng
