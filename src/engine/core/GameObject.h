#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

/// A node of the scene: name, tag, layer, active flag, transform, components and children.
/// Owned by the scene; removal takes effect at the end of the frame.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  bool ActiveSelf() const { return active_; }
  /// Active itself and every ancestor active (kept up to date, not walked on each call).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool DestroyPending() const { return destroyPending_; }
  bool Persistent() const { return persistent_; }

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  /// The first component, in the order they were added, that `matches` accepts; one waiting
  /// for removal is passed over. Every lookup of one component by type goes through here
  /// (the rule is written out in ComponentLookup.h).
  template <class Match>
  Component* FirstComponent(const Match& matches) const {
    for (auto& c : components_)
      if (!c->destroyPending_ && matches(*c)) return c.get();
    return nullptr;
  }
  /// Answers are kept until a component comes or goes: fighters and weapons ask for the same
  /// components every physics step, and each miss was a dynamic_cast per component.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const KnownLookup& known : lookups_)
      if (known.type == type) return static_cast<T*>(known.found);
    T* found = nullptr;
    FirstComponent([&found](Component& c) { return (found = dynamic_cast<T*>(&c)) != nullptr; });
    lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
    return out;
  }
  /// Calls `visit` with each component of type T, without making a list. Components that
  /// `visit` adds are not visited.
  template <class T, class Visit>
  void ForEachComponent(const Visit& visit) const {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
      if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->destroyPending_) visit(*t);
  }
  /// Self first, then children depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_.Children())
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// Self first, then ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform_.Parent())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// False when no component here (none waiting for removal) may use the hook: contact
  /// dispatch asks this for every touching pair each step instead of asking each component.
  bool MayUse(Component::Hook hook) const { return (usedHooks_ & static_cast<uint16_t>(hook)) != 0; }

  /// A descendant by path of names separated by '/', e.g. "Rig/Blade".
  GameObject* FindChild(const std::string& path) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class ObjectBuilder;
  friend class Component;
  Component* AttachComponent(std::unique_ptr<Component> component, bool awaken);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : transform_.Children()) child->CollectInChildren<T>(out, includeInactive);
  }
  /// Runs Awake, OnEnable and OnDisable for components whose active-and-enabled state changed.
  void RefreshActivation(bool recursive);
  /// Recomputes the cached hierarchy activity of this object and everything below it.
  void UpdateActiveInHierarchy();
  void SetActiveSelfQuietly(bool active);

  /// A GetComponent answer: the type asked for and the component found as that type (or null).
  struct KnownLookup {
    const std::type_info* type;
    void* found;
  };
  /// Forgets the kept GetComponent answers and counts the hooks again; called whenever a
  /// component is added or removed.
  void ComponentsChanged();
  /// Sums up the hooks the components may use; again whenever one finds a hook unused.
  void RecountHooks();

  Scene& scene_;
  Transform transform_;
  // Before the components: they go first, and their destructors may still look each other up.
  mutable std::vector<KnownLookup> lookups_;
  std::vector<std::unique_ptr<Component>> components_;
  uint16_t usedHooks_ = 0;
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool persistent_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace eng
