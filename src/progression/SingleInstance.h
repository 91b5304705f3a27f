#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

/// The one live component of a kind. A newcomer that finds a live instance removes itself, so a
/// scene that carries a second copy (a menu scene opened twice) leaves the first one in charge.
template <class T>
class SingleInstance {
 public:
  T* Get() const { return current_.Get(); }

  /// Call from Awake. Returns false, and removes the candidate, when another instance lives.
  bool Claim(T* candidate, bool survivesSceneLoads) {
    if (current_ && current_.Get() != candidate) {
      eng::Destroy(candidate);
      return false;
    }
    current_ = candidate;
    if (survivesSceneLoads) eng::DontDestroyOnLoad(&candidate->gameObject());
    return true;
  }

 private:
  eng::Ref<T> current_;
};
