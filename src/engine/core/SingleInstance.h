#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"

namespace eng {

/// What a newcomer takes away with it when it finds a live instance.
enum class ClashRemoval { component, object };

/// Call from Awake: makes the component the one of its kind, reached through Service<T> for as
/// long as its object lives. Returns false, and removes the candidate (or its whole object), when
/// another instance lives, so a scene that carries a second copy (a menu scene opened twice)
/// leaves the first one in charge.
template <class T>
bool ClaimService(T& candidate, bool survivesSceneLoads, ClashRemoval removal = ClashRemoval::component) {
  if (T* current = Service<T>::Find(); current != nullptr && current != &candidate) {
    if (removal == ClashRemoval::object) Destroy(&candidate.gameObject());
    else Destroy(&candidate);
    return false;
  }
  Service<T>::Provide(&candidate, candidate);
  if (survivesSceneLoads) DontDestroyOnLoad(&candidate.gameObject());
  return true;
}

}  // namespace eng
