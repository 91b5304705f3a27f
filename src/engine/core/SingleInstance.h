#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace eng {

/// What a newcomer takes away with it when it finds a live instance.
enum class ClashRemoval { component, object };

/// The one live component of a kind. A newcomer that finds a live instance removes itself, so a
/// scene that carries a second copy (a menu scene opened twice) leaves the first one in charge.
template <class T>
class SingleInstance {
 public:
  T* Get() const { return current_.Get(); }

  /// Call from Awake. Returns false, and removes the candidate (or its whole object), when
  /// another instance lives.
  bool Claim(T* candidate, bool survivesSceneLoads, ClashRemoval removal = ClashRemoval::component) {
    if (current_ && current_.Get() != candidate) {
      if (removal == ClashRemoval::object) Destroy(&candidate->gameObject());
      else Destroy(candidate);
      return false;
    }
    current_ = candidate;
    if (survivesSceneLoads) DontDestroyOnLoad(&candidate->gameObject());
    return true;
  }

 private:
  Ref<T> current_;
};

}  // namespace eng
