#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

/// Told about object changes that services below the game care for (the physics re-filters layers).
class SceneObserver {
 public:
  virtual ~SceneObserver() = default;
  virtual void OnLayerChanged(GameObject&) {}
};

/// Owns every live object, runs component lifecycles in creation order and removes
/// destroyed objects at the end of the frame.
class Scene {
 public:
  Scene();
  ~Scene();

  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  /// Marks for removal at the end of the frame, with all children.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  /// Keeps an object (a root) alive across scene loads.
  void MarkPersistent(GameObject* object);

  GameObject* FindWithTag(const std::string& tag) const;
  /// First active object with this name; a path "A/B" looks below root A.
  GameObject* Find(const std::string& name) const;
  std::vector<GameObject*> Roots() const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const Typed& entry : OfType<T>())
      if (Visible(entry.component, includeInactive)) return static_cast<T*>(entry.typed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObjectOfType<T>([&out](T* t) { out.push_back(t); }, includeInactive);
    return out;
  }
  /// FindObjectsOfType without building a list, for every frame; fn must not add components.
  template <class T, class F>
  void ForEachObjectOfType(F&& fn, bool includeInactive = false) const {
    for (const Typed& entry : OfType<T>())
      if (Visible(entry.component, includeInactive)) fn(static_cast<T*>(entry.typed));
  }
  /// Every live component in creation order.
  const std::vector<Component*>& AllComponents() const { return components_; }

  // Frame phases, called by the engine's frame loop.
  void RunStarts();
  /// Runs a component's first-frame set-up now instead of at the next frame's start, for
  /// code that must use a freshly made component at once. Never runs it twice.
  void StartNow(Component& component);
  void RunUpdates();
  void RunFixedUpdates();
  void RunLateUpdates();
  /// Removes what was destroyed during the frame (OnDisable, OnDestroy, then deletion).
  void FlushDestroyed();
  /// Destroys every object that is not persistent, at once.
  void Clear();

  void AddObserver(SceneObserver* observer);
  void RemoveObserver(SceneObserver* observer);

  /// Internal: components call these.
  void RegisterComponent(Component* component);
  /// Deletes an object that never woke (a failed load), without hooks.
  void RemoveUnawoken(GameObject* object);
  void NotifyLayerChanged(GameObject& object);
  /// A component's started, enabled, active, destroyed or hook-use state may have changed:
  /// puts it into or takes it out of the lists each tick walks.
  void Retick(Component& component);
  /// Something was switched on: a component waiting for its start may be ready now.
  void NoteStartsMayBeDue() { startsMayBeDue_ = true; }
  /// Room for copies of children lists that an object walks while its hooks may re-parent:
  /// a nested walk adds its copy above the one that started it and takes it off when done.
  std::vector<GameObject*>& ChildWalks() { return childWalks_; }

 private:
  /// A component and the same pointer cast to the type it was looked up as.
  struct Typed {
    Component* component;
    void* typed;
  };
  struct TypeIndex {
    uint64_t removals = 0;  // removalsVersion_ when entries were last whole
    size_t scanned = 0;     // how many of components_ have been looked at
    std::vector<Typed> entries;
  };
  /// Every live component of type T in creation order. The casts are paid for once: new
  /// components join at the end, so only those are looked at; a removal starts the list again.
  template <class T>
  const std::vector<Typed>& OfType() const {
    TypeIndex& index = byType_[std::type_index(typeid(T))];
    if (index.removals != removalsVersion_) {
      index.entries.clear();
      index.scanned = 0;
      index.removals = removalsVersion_;
    }
    for (; index.scanned < components_.size(); ++index.scanned) {
      Component* c = components_[index.scanned];
      if (T* t = dynamic_cast<T*>(c)) index.entries.push_back({c, t});
    }
    return index.entries;
  }
  /// The components one tick calls: started, active and enabled, and not known to leave the
  /// hook empty, in creation order. The rest are never visited.
  struct TickList {
    Component::Hook hook;
    std::vector<Component*> members;
    bool changed = false;  // members came or went while the tick was running
  };
  static bool Visible(const Component* c, bool includeInactive);
  void MarkDestroyed(GameObject* object);
  static void Place(TickList& list, Component& component);
  /// Runs one per-frame hook on the list's members in creation order. A hook may switch
  /// others on or off: each later one is called if it is ticking when its turn comes.
  template <class F>
  static void Tick(TickList& list, uint64_t firstNewcomer, F&& tick);
  void ForgetComponents(const std::function<bool(const Component*)>& gone);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  TickList updating_{Component::Hook::update, {}};
  TickList fixedUpdating_{Component::Hook::fixedUpdate, {}};
  TickList lateUpdating_{Component::Hook::lateUpdate, {}};
  uint64_t nextOrder_ = 0;
  std::vector<SceneObserver*> observers_;
  std::vector<Component*> dying_;  // kept between flushes for its room
  std::vector<GameObject*> childWalks_;
  uint64_t removalsVersion_ = 1;  // bumped whenever components leave components_
  mutable std::unordered_map<std::type_index, TypeIndex> byType_;
  bool destroyQueued_ = false;
  bool startsMayBeDue_ = false;
};

}  // namespace eng
