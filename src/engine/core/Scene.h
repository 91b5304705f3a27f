#pragma once
#include <functional>
#include <memory>
#include <string>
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
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  /// First active object with this name; a path "A/B" looks below root A.
  GameObject* Find(const std::string& name) const;
  std::vector<GameObject*> Roots() const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && Visible(c, includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && Visible(c, includeInactive)) out.push_back(t);
    return out;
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

 private:
  static bool Visible(const Component* c, bool includeInactive);
  void MarkDestroyed(GameObject* object);
  template <class F>
  void Tick(F&& tick);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<SceneObserver*> observers_;
  bool destroyQueued_ = false;
};

}  // namespace eng
