#pragma once
#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class GameObject;

/// The fixed JSON shape of a running scene that tests and tools read:
/// {"scene", "frame", "timeScale", "objects": [{"name", "tag", "layer", "active", "position",
///  "rotation", "scale", "components": [{"type", "enabled", "fields"}], "children"}]}.
nlohmann::json DumpScene(Engine& engine);
nlohmann::json DumpObject(const GameObject& object);

}  // namespace eng
