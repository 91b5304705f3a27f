#pragma once
#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace eng {

// Placeholder until the UI lands.
class UiSystem {
 public:
  explicit UiSystem(const Content&) {}
  void ProcessPointers(Scene&, Input&) {}
};

}  // namespace eng
