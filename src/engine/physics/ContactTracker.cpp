/*
 * Turns Box2D's contacts between fixtures into enter, stay and exit hooks for pairs of colliders.
 * BeginContact and EndContact only update pairs_ and queue events, because they arrive from inside
 * Box2D; Dispatch runs the hooks later. A pair lives while at least one of its contacts does, so a
 * collider of several fixtures enters once. BeginStep must come before the simulation: it sets
 * apart the exits queued so far, which Dispatch delivers ahead of the enters, while exits from the
 * step itself come last.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

// Box2D may list the two fixtures in either order, so the key puts the lower id first and lowIsB
// reports a swap. Sensor and solid contacts of the same two colliders count as separate pairs.
ContactTracker::Key ContactTracker::KeyOf(const b2Contact& contact, bool* lowIsB) {
  const uint32_t a = ColliderOf(*contact.GetFixtureA()).Id(), b = ColliderOf(*contact.GetFixtureB()).Id();
  const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
  *lowIsB = b < a;
  return {std::min(a, b), std::max(a, b), trigger};
}

// Index 0 is the collider with the lower id, matching the key. The owner is the body's object when
// there is a Rigidbody2D, otherwise the collider's own.
std::array<ContactTracker::Side, 2> ContactTracker::Capture(const b2Contact& contact, bool lowIsB) {
  auto side = [](const b2Fixture* fixture) {
    Collider2D& collider = ColliderOf(*fixture);
    Rigidbody2D* body = collider.AttachedRigidbody();
    GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return Side{&collider,
                &collider.gameObject(),
                body ? &body->gameObject() : nullptr,
                &owner,
                owner.tag,
                ToVec2(fixture->GetBody()->GetLinearVelocity())};
  };
  const b2Fixture* a = contact.GetFixtureA();
  const b2Fixture* b = contact.GetFixtureB();
  return lowIsB ? std::array<Side, 2>{side(b), side(a)} : std::array<Side, 2>{side(a), side(b)};
}

void ContactTracker::AppendPoints(b2Contact& contact, bool lowIsB, std::vector<ContactPoint>& out) {
  const int count = contact.GetManifold()->pointCount;  // sensors have none
  if (count == 0) return;
  b2WorldManifold world;
  contact.GetWorldManifold(&world);
  // Box2D's normal points from A to B; after this it points from the lower id to the higher.
  const Vec2 normal = lowIsB ? -ToVec2(world.normal) : ToVec2(world.normal);
  for (int i = 0; i < count; ++i) out.push_back({ToVec2(world.points[i]), normal});
}

void ContactTracker::BeginContact(b2Contact* contact) {
  bool lowIsB = false;
  const Key key = KeyOf(*contact, &lowIsB);
  // A pair that is already known gets no second enter. That includes one whose last contact ended
  // during a suspension: its entry stays in pairs_, and a new contact simply revives it.
  auto [it, fresh] = pairs_.try_emplace(key);
  it->second.contacts.push_back(contact);
  if (fresh) {
    it->second.sides = Capture(*contact, lowIsB);
    Event event{Phase::enter, key, it->second.sides, {}};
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
  // While suspended, the loss of the last contact is only noted, so fixtures can be replaced
  // without an exit and a new enter.
  if (suspensions_ > 0) {
    heldBack_.push_back(key);
    return;
  }
  exits_.push_back(Event{Phase::exit, key, Capture(*contact, lowIsB), {}});
  pairs_.erase(it);
}

void ContactTracker::EndHeldBack() {
  for (const Key& key : heldBack_) {
    auto it = pairs_.find(key);
    // Skips pairs that touch again, and keys noted twice whose pair has already been erased here.
    if (it == pairs_.end() || !it->second.contacts.empty()) continue;
    // The contact is gone by now, so the exit uses the sides stored at the enter or the latest
    // stay.
    exits_.push_back(Event{Phase::exit, key, it->second.sides, {}});
    pairs_.erase(it);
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
  // Hooks may queue further events; swapping first leaves the list being walked untouched.
  events.swap(queue);
  for (const Event& event : events) Deliver(event);
}

// A collider switched off and on again between steps must hear its exit before its new enter.
void ContactTracker::Dispatch() {
  DeliverAll(exitsBeforeStep_);
  DeliverAll(enters_);

  // Hooks may end pairs or add new ones while this runs: walk a copy of the keys.
  std::vector<Key> touching;
  touching.reserve(pairs_.size());
  for (const auto& entry : pairs_) touching.push_back(entry.first);
  for (const Key& key : touching) {
    auto it = pairs_.find(key);
    // A pair may have been ended by an earlier hook, or be held back without contacts; neither
    // gets a stay. A pair that entered in this step does get one, right after its enter.
    if (it == pairs_.end() || it->second.contacts.empty()) continue;
    Pair& pair = it->second;
    Event event{Phase::stay, key, {}, {}};
    for (b2Contact* contact : pair.contacts) {
      bool lowIsB = false;
      KeyOf(*contact, &lowIsB);
      AppendPoints(*contact, lowIsB, event.points);
      // One capture per pair is enough, and storing it keeps the sides fresh for an exit that is
      // held back later.
      if (contact == pair.contacts.front()) pair.sides = Capture(*contact, lowIsB);
    }
    event.sides = pair.sides;
    Deliver(event);
  }

  while (!exits_.empty()) DeliverAll(exits_);
}

void ContactTracker::Deliver(const Event& event) {
  for (int i = 0; i < 2; ++i) {
    const Side& own = event.sides[i];
    const Side& other = event.sides[1 - i];
    Collision collision{other.collider, own.collider, other.owner,
                        other.ownerTag, event.points, other.velocity - own.velocity};
    // Stored normals run from side 0 to side 1. Negating the copy for side 1 means each receiver
    // sees them pointing from itself to the other.
    if (i == 1)
      for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
    GameObject* colliderObject = own.colliderObject.Get();
    GameObject* bodyObject = own.bodyObject.Get();
    DeliverTo(colliderObject, event.phase, event.key.trigger, collision);
    // A collider on the same object as its body must not be told twice.
    if (bodyObject != colliderObject) DeliverTo(bodyObject, event.phase, event.key.trigger, collision);
  }
}

void ContactTracker::DeliverTo(GameObject* receiver, Phase phase, bool trigger, const Collision& collision) {
  // An inactive object hears nothing, not even an exit; the other side is still told.
  if (!receiver || !receiver->ActiveInHierarchy()) return;
  for (Component* component : receiver->GetComponents<Component>()) {
    switch (phase) {
      case Phase::enter: trigger ? component->OnTriggerEnter(collision) : component->OnCollisionEnter(collision); break;
      case Phase::stay: trigger ? component->OnTriggerStay(collision) : component->OnCollisionStay(collision); break;
      case Phase::exit: trigger ? component->OnTriggerExit(collision) : component->OnCollisionExit(collision); break;
    }
  }
}

}  // namespace eng
