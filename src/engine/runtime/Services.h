#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"

namespace eng {

/// The game's shared pieces, one of each kind, looked up by type: the one place to reach them.
/// A piece joins when it wakes and leaves with the object that carries it. Pieces made by the
/// boot scene are there for the whole run; others only in the scenes that hold them.
class Services {
 public:
  /// Makes piece the one of its kind for as long as carrier lives. False, changing nothing, when
  /// another live piece holds the place.
  template <class T>
  bool Provide(T& piece, const Object& carrier) {
    Entry& entry = entries_[typeid(T)];
    if (!entry.alive.expired() && entry.piece != &piece) return false;
    entry = Entry{&piece, carrier.AliveToken()};
    return true;
  }
  /// The piece of that kind. The boot scene makes every piece the game relies on and the game
  /// checks that at start, so a missing one is a fault of the program: it stops with a message.
  template <class T>
  T& Get() const {
    if (T* piece = Find<T>()) return *piece;
    Missing(typeid(T));
  }
  /// The piece of that kind, or null when none lives.
  template <class T>
  T* Find() const {
    auto it = entries_.find(typeid(T));
    return it == entries_.end() || it->second.alive.expired() ? nullptr : static_cast<T*>(it->second.piece);
  }

 private:
  struct Entry {
    void* piece = nullptr;
    std::weak_ptr<char> alive;
  };
  [[noreturn]] static void Missing(std::type_index type);

  std::unordered_map<std::type_index, Entry> entries_;
};

/// The live engine's piece of that kind; never null (see Services::Get).
template <class T>
T& Service() {
  return Engine::Current().services().Get<T>();
}

/// The piece of that kind in the current scene, or null: for pieces that only some scenes hold.
template <class T>
T* FindService() {
  return Engine::Current().services().Find<T>();
}

/// What a newcomer takes away with it when it finds a live piece of its kind.
enum class ClashRemoval { component, object };

/// Call from Awake: makes the component the piece of its kind. Returns false, and removes the
/// candidate (or its whole object), when another lives, so a scene that carries a second copy
/// (a menu scene opened twice) leaves the first one in charge.
template <class T>
bool ClaimService(T& candidate, bool survivesSceneLoads, ClashRemoval removal = ClashRemoval::component) {
  if (!Engine::Current().services().Provide(candidate, candidate)) {
    if (removal == ClashRemoval::object) Destroy(&candidate.gameObject());
    else Destroy(&candidate);
    return false;
  }
  if (survivesSceneLoads) DontDestroyOnLoad(&candidate.gameObject());
  return true;
}

}  // namespace eng
