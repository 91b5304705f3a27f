#pragma once

namespace eng {
class GameObject;
}

/// The height the decorative movers work on, y upwards: a UI element's anchored position
/// (whose layout y runs down), otherwise the object's local position.
class LocalHeight {
 public:
  static float Get(const eng::GameObject& object);
  static void Set(eng::GameObject& object, float y);
};
