#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DConvert.h"

namespace eng {

namespace {
template <class T>
inline bool KeepPointing(Ref<T>& handle, T* target) {
  if (handle.Get() == target) return false;
  handle = target;
  return true;
}
}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const b2Contact& contact, bool* lowIsB) {
  const uint32_t a = ColliderOf(*contact.GetFixtureA()).Id(), b = ColliderOf(*contact.GetFixtureB()).Id();
  const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
  *lowIsB = b < a;
  return {std::min(a, b), std::max(a, b), trigger};
}

// Every step for each pair whose stays are heard: handles and the tag are written only when
// they changed, as copying them costs atomic counts and string copies.
bool ContactTracker::Refresh(Side& side, const b2Fixture& fixture) {
  Collider2D& collider = ColliderOf(fixture);
  Rigidbody2D* body = collider.AttachedRigidbody();
  GameObject* bodyObject = body ? &body->gameObject() : nullptr;
  GameObject& owner = bodyObject ? *bodyObject : collider.gameObject();
  bool changed = KeepPointing(side.collider, &collider);
  changed |= KeepPointing(side.colliderObject, &collider.gameObject());
  changed |= KeepPointing(side.bodyObject, bodyObject);
  changed |= KeepPointing(side.owner, &owner);
  if (side.ownerTag != owner.tag) {
    side.ownerTag = owner.tag;
    changed = true;
  }
  side.velocity = ToVec2(fixture.GetBody()->GetLinearVelocity());
  return changed;
}

bool ContactTracker::Refresh(std::array<Side, 2>& sides, const b2Contact& contact, bool lowIsB) {
  const bool low = Refresh(sides[0], lowIsB ? *contact.GetFixtureB() : *contact.GetFixtureA());
  const bool high = Refresh(sides[1], lowIsB ? *contact.GetFixtureA() : *contact.GetFixtureB());
  return low || high;
}

void ContactTracker::Refresh(Pair& pair, const b2Contact& contact, bool lowIsB) {
  if (Refresh(pair.sides, contact, lowIsB)) pair.toldUpToDate = false;
}

std::array<ContactTracker::Side, 2> ContactTracker::Capture(const b2Contact& contact, bool lowIsB) {
  std::array<Side, 2> sides;
  Refresh(sides, contact, lowIsB);
  return sides;
}

void ContactTracker::AppendPoints(b2Contact& contact, bool lowIsB, std::vector<ContactPoint>& out) {
  const int count = contact.GetManifold()->pointCount;  // sensors have none
  if (count == 0) return;
  b2WorldManifold world;
  contact.GetWorldManifold(&world);
  const Vec2 normal = lowIsB ? -ToVec2(world.normal) : ToVec2(world.normal);
  for (int i = 0; i < count; ++i) out.push_back({ToVec2(world.points[i]), normal});
}

ContactTracker::Pairs::iterator ContactTracker::AddPair(const Key& key) {
  if (spareNodes_.empty()) {
    // Room for what most pairs touch with, so that the node rarely grows when it is used again.
    auto it = pairs_.try_emplace(key).first;
    it->second.contacts.reserve(CONTACTS_PER_PAIR);
    for (Collision& told : it->second.told) told.contacts.reserve(POINTS_PER_PAIR);
    return it;
  }
  Pairs::node_type node = std::move(spareNodes_.back());
  spareNodes_.pop_back();
  node.key() = key;
  node.mapped().toldUpToDate = false;
  return pairs_.insert(std::move(node)).position;
}

void ContactTracker::RemovePair(Pairs::iterator it) {
  if (walkingStays_) {
    endedDuringStays_.push_back(it);  // the walk must not lose its place
    return;
  }
  Pairs::node_type node = pairs_.extract(it);
  node.mapped().contacts.clear();  // keeps its room
  spareNodes_.push_back(std::move(node));
}

std::vector<ContactPoint> ContactTracker::SparePoints() {
  if (sparePoints_.empty()) {
    std::vector<ContactPoint> points;
    points.reserve(POINTS_PER_PAIR);
    return points;
  }
  std::vector<ContactPoint> points = std::move(sparePoints_.back());
  sparePoints_.pop_back();
  points.clear();
  return points;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  bool lowIsB = false;
  const Key key = KeyOf(*contact, &lowIsB);
  auto it = pairs_.find(key);
  const bool fresh = it == pairs_.end();
  if (fresh) it = AddPair(key);
  it->second.contacts.push_back(contact);
  if (fresh) {
    Refresh(it->second, *contact, lowIsB);
    Event event{Phase::enter, key, it->second.sides, SparePoints()};
    AppendPoints(*contact, lowIsB, event.points);
    enters_.push_back(std::move(event));
    return;
  }
  // Another fixture of a pair that began in this step adds its points to the same enter.
  auto queued = std::find_if(enters_.begin(), enters_.end(), [&](const Event& e) { return e.key == key; });
  if (queued != enters_.end()) AppendPoints(*contact, lowIsB, queued->points);
}

void ContactTracker::EndContact(b2Contact* contact) {
  bool lowIsB = false;
  const Key key = KeyOf(*contact, &lowIsB);
  auto it = pairs_.find(key);
  if (it == pairs_.end()) return;
  std::erase(it->second.contacts, contact);
  if (!it->second.contacts.empty()) return;
  if (suspensions_ > 0) {
    Refresh(it->second, *contact, lowIsB);  // for the exit, should the pair not come back
    heldBack_.push_back(key);
    return;
  }
  exits_.push_back(Event{Phase::exit, key, Capture(*contact, lowIsB), {}});
  RemovePair(it);
}

void ContactTracker::EndHeldBack() {
  for (const Key& key : heldBack_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end() || !it->second.contacts.empty()) continue;
    exits_.push_back(Event{Phase::exit, key, it->second.sides, {}});
    RemovePair(it);
  }
  heldBack_.clear();
}

void ContactTracker::BeginStep() {
  exitsBeforeStep_.insert(exitsBeforeStep_.end(), std::make_move_iterator(exits_.begin()),
                          std::make_move_iterator(exits_.end()));
  exits_.clear();
}

void ContactTracker::DeliverAll(std::vector<Event>& queue) {
  std::vector<Event> events;
  events.swap(queue);
  for (Event& event : events) {
    Deliver(event);
    if (event.points.capacity() > 0) sparePoints_.push_back(std::move(event.points));
  }
  // Hand the emptied buffer back for the next step, unless hooks queued more meanwhile.
  events.clear();
  if (queue.empty()) queue.swap(events);
}

// A collider switched off and on again between steps must hear its exit before its new enter.
void ContactTracker::Dispatch() {
  DeliverAll(exitsBeforeStep_);
  DeliverAll(enters_);

  // Hooks may end pairs while this runs (no pair begins outside a physics step): those ended
  // stay in the map, empty, until the walk is over.
  walkingStays_ = true;
  for (auto& [key, pair] : pairs_) {
    if (pair.contacts.empty()) continue;
    // Most pairs (a crate on the ground) have nobody listening: they cost a look, not a delivery.
    // An exit is told with the sides as they were when the pair ended.
    if (!Heard(pair, HookFor(Phase::stay, key.trigger))) continue;
    stayPoints_.clear();
    for (b2Contact* contact : pair.contacts) {
      bool lowIsB = false;
      KeyOf(*contact, &lowIsB);
      AppendPoints(*contact, lowIsB, stayPoints_);
      if (contact == pair.contacts.front()) Refresh(pair, *contact, lowIsB);
    }
    Deliver(Phase::stay, key, pair.sides, stayPoints_, pair.told, pair.toldUpToDate);
    pair.toldUpToDate = true;
  }
  walkingStays_ = false;
  for (Pairs::iterator it : endedDuringStays_) RemovePair(it);
  endedDuringStays_.clear();

  while (!exits_.empty()) DeliverAll(exits_);
}

bool ContactTracker::Hears(const GameObject* receiver, Component::Hook hook) {
  return receiver && receiver->ActiveInHierarchy() && receiver->MayUse(hook);
}

bool ContactTracker::Heard(const Pair& pair, Component::Hook hook) {
  for (const Side& side : pair.sides)
    if (Hears(side.colliderObject.Get(), hook) || Hears(side.bodyObject.Get(), hook)) return true;
  return false;
}

// The sides and what they are told may be a pair's own: a hook that ends the pair leaves both
// untouched (its node is parked, or kept in the map until the walk over the stays is over), and
// no pair begins outside a physics step.
void ContactTracker::Deliver(Phase phase, const Key& key, const std::array<Side, 2>& sides,
                             const std::vector<ContactPoint>& points, Told& told, bool toldUpToDate) {
  for (int i = 0; i < 2; ++i) {
    const Side& own = sides[i];
    Collision& collision = told[i];
    Tell(collision, own, sides[1 - i], points, i == 1, toldUpToDate);
    GameObject* colliderObject = own.colliderObject.Get();
    GameObject* bodyObject = own.bodyObject.Get();
    DeliverTo(colliderObject, phase, key.trigger, collision);
    if (bodyObject != colliderObject) DeliverTo(bodyObject, phase, key.trigger, collision);
  }
}

void ContactTracker::Tell(Collision& collision, const Side& own, const Side& other,
                          const std::vector<ContactPoint>& points, bool flipNormals, bool toldUpToDate) {
  if (!toldUpToDate) {
    KeepPointing(collision.collider, other.collider.Get());
    KeepPointing(collision.ownCollider, own.collider.Get());
    KeepPointing(collision.gameObject, other.owner.Get());
    if (collision.tag != other.ownerTag) collision.tag = other.ownerTag;
  }
  collision.contacts = points;  // keeps its room
  collision.relativeVelocity = other.velocity - own.velocity;
  if (flipNormals)
    for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
}

Component::Hook ContactTracker::HookFor(Phase phase, bool trigger) {
  using Hook = Component::Hook;
  switch (phase) {
    case Phase::enter: return trigger ? Hook::triggerEnter : Hook::collisionEnter;
    case Phase::stay: return trigger ? Hook::triggerStay : Hook::collisionStay;
    case Phase::exit: break;
  }
  return trigger ? Hook::triggerExit : Hook::collisionExit;
}

void ContactTracker::DeliverTo(GameObject* receiver, Phase phase, bool trigger, const Collision& collision) {
  const Component::Hook hook = HookFor(phase, trigger);
  if (!Hears(receiver, hook)) return;
  // Index loop over those there now: a hook may add components to the receiver.
  const auto& components = receiver->Components();
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components[i].get();
    if (component->DestroyPending() || !component->Uses(hook)) continue;
    switch (phase) {
      case Phase::enter: trigger ? component->OnTriggerEnter(collision) : component->OnCollisionEnter(collision); break;
      case Phase::stay: trigger ? component->OnTriggerStay(collision) : component->OnCollisionStay(collision); break;
      case Phase::exit: trigger ? component->OnTriggerExit(collision) : component->OnCollisionExit(collision); break;
    }
  }
}

}  // namespace eng
