/*
 * Keeps an object's active state, its components and their lifecycle hooks in step. A change of
 * activity goes in two passes: UpdateActiveInHierarchy settles the flags of the whole subtree,
 * then RefreshActivation runs the Awake, OnEnable and OnDisable calls that are due.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  // A layer outside 0 to 31 is ignored without an error, and an unchanged one sends no notice.
  if (layer < 0 || layer > 31 || layer == layer_) return;
  layer_ = layer;
  scene_.NotifyLayerChanged(*this);
}

void GameObject::UpdateActiveInHierarchy() {
  const GameObject* parent = transform_.Parent();
  // Reads the parent's stored flag, so a parent must be updated before its children, as the
  // recursion below does.
  activeInHierarchy_ = active_ && (!parent || parent->activeInHierarchy_);
  if (activeInHierarchy_) scene_.NoteStartsMayBeDue();
  for (const auto& c : components_) scene_.Retick(*c);
  for (GameObject* child : transform_.Children()) child->UpdateActiveInHierarchy();
}

// Runs no hooks itself; SetActive follows it with RefreshActivation.
void GameObject::SetActiveSelfQuietly(bool active) {
  active_ = active;
  UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  // The whole subtree knows its new state before the first hook runs.
  SetActiveSelfQuietly(active);
  RefreshActivation(true);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  return AttachComponent(std::move(component), true);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool awaken) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  ComponentsChanged();
  scene_.RegisterComponent(raw);
  if (awaken) RefreshActivation(false);
  return raw;
}

void GameObject::ComponentsChanged() {
  lookups_.clear();
  RecountHooks();
}

void GameObject::RecountHooks() {
  usedHooks_ = 0;
  // Each mask is inverted and the results joined, so a hook counts as used when at least one
  // component not awaiting destruction uses it.
  for (const auto& c : components_)
    if (!c->destroyPending_) usedHooks_ |= static_cast<uint16_t>(~c->unusedHooks_);
}

void GameObject::RefreshActivation(bool recursive) {
  const bool active = ActiveInHierarchy() && !destroyPending_;
  // Index loop: hooks may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    if (active && !c->awoken_) {
      // Set before the call, so a nested walk started from Awake cannot wake the component twice;
      // enabledCalled_ below works likewise.
      c->awoken_ = true;
      c->Awake();
    }
    // Read after Awake, so a component whose enabled_ is cleared there gets no OnEnable.
    bool shouldBeEnabled = active && c->enabled_ && c->awoken_;
    if (shouldBeEnabled && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    } else if (!shouldBeEnabled && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  if (!recursive || transform_.Children().empty()) return;
  // Over a copy, as a hook may re-parent; read by index, as a nested walk may move the room.
  std::vector<GameObject*>& walks = scene_.ChildWalks();
  // The shared list serves as a stack. With 3 entries in it and two children, this walk owns 3 and
  // 4; nested walks append from 5 and cut back to 5, and the resize at the end restores 3.
  const size_t from = walks.size();
  walks.insert(walks.end(), transform_.Children().begin(), transform_.Children().end());
  const size_t to = walks.size();
  for (size_t i = from; i < to; ++i) walks[i]->RefreshActivation(true);
  walks.resize(from);
}

GameObject* GameObject::FindChild(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* child : transform_.Children()) {
    if (child->name != head || child->destroyPending_) continue;
    if (slash == std::string::npos) return child;
    // Siblings may share a name: when the rest of the path is not under this one, the search goes
    // on to the next.
    if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace eng
