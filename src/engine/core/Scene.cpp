/*
 * Holds the scene's objects and takes their components from registration through start and
 * per-frame ticks to removal. A registered component waits in a pending list; once started, it
 * sits in the tick lists whose hooks it uses for as long as it is active and enabled. Destroy only
 * marks and queues, and FlushDestroyed later runs the closing hooks and frees memory. The lists
 * hold raw pointers, so components must leave them before their objects are deleted.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <set>

namespace eng {

Scene::Scene() = default;

Scene::~Scene() {
  // Objects go without hooks here: the engine clears the scene properly before it ends.
  components_.clear();
  objects_.clear();
}

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject* object = objects_.back().get();
  if (parent) {
    object->transform_.parent_ = parent;
    parent->transform_.children_.push_back(object);
    // The cached activity flag starts out true, so it must be worked out again under a parent that
    // may be inactive.
    object->UpdateActiveInHierarchy();
  }
  return object;
}

void Scene::RegisterComponent(Component* component) {
  // Order numbers only rise and newcomers join at the end, so components_ stays sorted and the
  // type indexes need to scan only its tail.
  component->order_ = nextOrder_++;
  components_.push_back(component);
  startsMayBeDue_ = true;
  pendingStart_.push_back(component);
}

void Scene::Retick(Component& component) {
  for (TickList* list : {&updating_, &fixedUpdating_, &lateUpdating_}) Place(*list, component);
}

// Keeps the hook's bit in ticking_ equal to membership of the list, so repeated calls change
// nothing. Order numbers are unique, so the binary search finds either the component itself or its
// slot: with 3, 7 and 9 listed, 5 goes in before 7.
void Scene::Place(TickList& list, Component& c) {
  const auto bit = static_cast<uint8_t>(list.hook);
  const bool wanted = c.started_ && c.Uses(list.hook) && c.IsActiveAndEnabled();
  if (wanted == ((c.ticking_ & bit) != 0)) return;
  c.ticking_ ^= bit;
  auto at = std::lower_bound(list.members.begin(), list.members.end(), c.order_,
                             [](const Component* m, uint64_t order) { return m->order_ < order; });
  if (wanted) list.members.insert(at, &c);
  else list.members.erase(at);
  list.changed = true;
}

void Scene::NotifyLayerChanged(GameObject& object) {
  for (auto* o : observers_) o->OnLayerChanged(object);
}

void Scene::AddObserver(SceneObserver* observer) { observers_.push_back(observer); }
void Scene::RemoveObserver(SceneObserver* observer) { std::erase(observers_, observer); }

void Scene::MarkDestroyed(GameObject* object) {
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  // Ticking is settled now, while deletion waits for the flush.
  for (const auto& c : object->components_) Retick(*c);
  for (auto* child : object->transform_.Children()) MarkDestroyed(child);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  MarkDestroyed(object);
  destroyQueued_ = true;
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  // Must follow the flag: FirstComponent passes over marked components, so lookups made after the
  // kept answers are dropped cannot find this one.
  component->gameObject().ComponentsChanged();
  Retick(*component);
  destroyQueued_ = true;
}

void Scene::MarkPersistent(GameObject* object) {
  if (!object) return;
  while (object->transform_.Parent()) object = object->transform_.Parent();  // only roots survive
  object->persistent_ = true;
}

bool Scene::Visible(const Component* c, bool includeInactive) {
  if (c->destroyPending_ || c->owner_->destroyPending_) return false;
  return includeInactive || c->owner_->ActiveInHierarchy();
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyPending_ && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::Find(const std::string& name) const {
  // Only the first slash splits the path: "A/B/C" looks for "B/C" under each active root named A
  // until one has it.
  size_t slash = name.find('/');
  if (slash != std::string::npos) {
    for (auto* root : Roots())
      if (root->name == name.substr(0, slash) && root->ActiveInHierarchy())
        if (auto* found = root->FindChild(name.substr(slash + 1))) return found;
    return nullptr;
  }
  for (auto& o : objects_)
    if (o->name == name && !o->destroyPending_ && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->transform_.Parent()) roots.push_back(o.get());
  return roots;
}

void Scene::RunStarts() {
  // Components wait here while their objects are off; only a newcomer or something switched
  // on can make one ready. Starts may create components; those start in this same pass.
  if (!startsMayBeDue_) return;
  // Cleared before the loop, so a request raised by a Start during this pass survives for the next
  // call.
  startsMayBeDue_ = false;
  bool startedAny = false;
  // Walks by index and reads the size again each time, because a Start may append to the list and
  // move its storage.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
    // The slot is emptied rather than erased, which keeps later indexes valid until the clean-up
    // below.
    pendingStart_[i] = nullptr;
    StartNow(*c);
    startedAny = true;
  }
  if (startedAny) std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
}

void Scene::StartNow(Component& component) {
  if (component.started_) return;
  // Set before Retick, since Place admits only started components, and before Start, so a nested
  // call returns at once.
  component.started_ = true;
  Retick(component);
  component.Start();
}

template <class F>
void Scene::Tick(TickList& list, uint64_t firstNewcomer, F&& tick) {
  std::vector<Component*>& members = list.members;
  list.changed = false;
  for (size_t i = 0; i < members.size(); ++i) {
    Component* c = members[i];
    // The order is saved before the hook runs, because the hook may take this component out of the
    // list.
    const uint64_t done = c->order_;
    if (done >= firstNewcomer) break;  // components made during the tick wait a frame
    tick(c);
    if (!list.changed) continue;
    // The list moved under us: go on after this one's place in the creation order.
    list.changed = false;
    // The loop's ++i follows, hence the minus one. With 2, 5 and 8 listed, if 5 removes 2, the
    // search gives index 1, i becomes 0 and the next turn is 8. If 5 leaves too, the search gives
    // 0, i wraps round and ++i brings it back to 0.
    i = std::upper_bound(members.begin(), members.end(), done,
                         [](uint64_t order, const Component* m) { return order < m->order_; }) -
        members.begin() - 1;
  }
}

void Scene::RunUpdates() {
  Tick(updating_, nextOrder_, [](Component* c) { c->Update(); });
}
void Scene::RunFixedUpdates() {
  Tick(fixedUpdating_, nextOrder_, [](Component* c) { c->FixedUpdate(); });
}
void Scene::RunLateUpdates() {
  Tick(lateUpdating_, nextOrder_, [](Component* c) { c->LateUpdate(); });
}

// Call this while the components still exist, since the test may read them.
void Scene::ForgetComponents(const std::function<bool(const Component*)>& gone) {
  for (auto* list : {&components_, &pendingStart_}) std::erase_if(*list, gone);
  for (TickList* list : {&updating_, &fixedUpdating_, &lateUpdating_}) {
    std::erase_if(list->members, gone);
    // Makes a tick that is under way find its place again.
    list->changed = true;
  }
  // The type indexes hold raw pointers and a scan count that no longer fit, so each is rebuilt at
  // its next lookup.
  ++removalsVersion_;
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; repeat until nothing new is queued.
  // The list is taken out while in use, in case a hook flushes again from inside.
  std::vector<Component*> dying = std::move(dying_);
  while (destroyQueued_) {
    destroyQueued_ = false;
    dying.clear();
    for (Component* c : components_)
      if (c->destroyPending_ || c->owner_->destroyPending_) dying.push_back(c);
    // Every collected component gets its OnDisable before the first OnDestroy runs. The flag is
    // cleared ahead of the call, so the hook is not repeated.
    for (Component* c : dying) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
    for (Component* c : dying)
      if (c->awoken_) c->OnDestroy();
    ForgetComponents([](const Component* c) { return c->destroyPending_ || c->owner_->destroyPending_; });
    // Component removals on surviving objects.
    for (auto& o : objects_)
      if (!o->destroyPending_)
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyPending_; });
    // Unlink dying objects from surviving parents, then delete them children first.
    for (auto& o : objects_) {
      // A link between two dying objects can stay, as both go below; only a surviving parent would
      // be left with a dangling child.
      if (!o->destroyPending_) continue;
      GameObject* parent = o->transform_.Parent();
      if (parent && !parent->destroyPending_) std::erase(parent->transform_.children_, o.get());
    }
    // Resetting leaves empty slots, so the walk stays valid; they are squeezed out afterwards.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
      if ((*it)->destroyPending_) it->reset();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
  }
  dying_ = std::move(dying);
}

void Scene::RemoveUnawoken(GameObject* object) {
  GameObject* parent = object->transform_.Parent();
  if (parent) std::erase(parent->transform_.children_, object);
  std::vector<GameObject*> tree{object};
  // The list grows while it is walked, which gathers the whole subtree without recursion.
  for (size_t i = 0; i < tree.size(); ++i)
    for (auto* child : tree[i]->transform_.Children()) tree.push_back(child);
  std::set<const Component*> removed;
  for (GameObject* o : tree)
    for (auto& c : o->components_) removed.insert(c.get());
  // The pointers go first, because deleting the objects below frees these components.
  ForgetComponents([&removed](const Component* c) { return removed.count(c) > 0; });
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
    return std::find(tree.begin(), tree.end(), o.get()) != tree.end();
  });
}

void Scene::Clear() {
  for (auto& o : objects_) {
    GameObject* root = o.get();
    while (root->transform_.Parent()) root = root->transform_.Parent();
    // The root decides: a child of a persistent root is kept even though its own flag is unset.
    if (!root->persistent_) MarkDestroyed(o.get());
  }
  // MarkDestroyed does not queue a flush itself, and without this the call below would do nothing.
  destroyQueued_ = true;
  FlushDestroyed();
}

}  // namespace eng
