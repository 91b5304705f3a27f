#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

// Placeholder until the renderer lands.
class Renderer {
 public:
  Renderer(const EngineOptions&, const Content&) {}
  bool PumpEvents(Input&) { return true; }
  void Render(Scene&, PhysicsWorld&, UiSystem&, float) {}
  bool SaveScreenshot(const std::string&, std::string* error) { *error = "no renderer yet"; return false; }
};

}  // namespace eng
