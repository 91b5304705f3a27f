#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

/// Turns Box2D's contact callbacks into the engine's enter, stay and exit hooks.
/// Contacts are counted per collider pair (a capsule is several fixtures, one collider), queued while
/// Box2D runs (inside a step or in DestroyFixture, DestroyBody, SetType) and sent out by Dispatch.
class ContactTracker final : public b2ContactListener {
 public:
  /// While one is alive, contacts that vanish because the engine rebuilds a collider or retypes a body
  /// are held back: they end only if they have not come back by the end of the next step.
  class Suspension {
   public:
    explicit Suspension(ContactTracker& tracker) : tracker_(tracker) { ++tracker_.suspensions_; }
    ~Suspension() { --tracker_.suspensions_; }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

   private:
    ContactTracker& tracker_;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// Before a world step: exits queued until now happened before anything the step finds.
  void BeginStep();
  /// After a world step: held-back pairs that did not come back end now.
  void EndHeldBack();
  /// Sends the exits from before the step, every enter, a stay for every touching pair, then the
  /// remaining exits (including those the hooks cause themselves).
  void Dispatch();

 private:
  // Box2D touches with at most two points per pair of fixtures; a fighter is three fixtures.
  static constexpr size_t CONTACTS_PER_PAIR = 4;
  static constexpr size_t POINTS_PER_PAIR = 8;
  enum class Phase { enter, stay, exit };
  struct Key {
    uint32_t low = 0, high = 0;  // collider ids, lower first
    bool trigger = false;
    auto operator<=>(const Key&) const = default;
  };
  struct Side {
    Ref<Collider2D> collider;
    Ref<GameObject> colliderObject;
    Ref<GameObject> bodyObject;  // empty for a collider on its own static body
    Ref<GameObject> owner;       // the body's object, else the collider's
    std::string ownerTag;
    Vec2 velocity;
  };
  /// What each side is told, kept from one delivery to the next so that handles and tags
  /// are written only when they change (copying them costs atomic counts and string copies).
  using Told = std::array<Collision, 2>;
  struct Pair {
    std::array<Side, 2> sides;  // low id first
    std::vector<b2Contact*> contacts;
    Told told;                  // its stays
    bool toldUpToDate = false;  // told was written from the sides as they are
  };
  struct Event {
    Phase phase;
    Key key;
    std::array<Side, 2> sides;
    std::vector<ContactPoint> points;  // normals from the low side towards the high side
  };

  using Pairs = std::map<Key, Pair>;

  static Key KeyOf(const b2Contact& contact, bool* lowIsB);
  /// A new touching pair, in a node kept from a pair that ended when there is one.
  Pairs::iterator AddPair(const Key& key);
  void RemovePair(Pairs::iterator it);
  /// An empty list of points with room from an event already sent.
  std::vector<ContactPoint> SparePoints();
  static std::array<Side, 2> Capture(const b2Contact& contact, bool lowIsB);
  /// Brings the sides up to date with the contact's fixtures.
  static void Refresh(Pair& pair, const b2Contact& contact, bool lowIsB);
  /// True when a handle or the tag changed.
  static bool Refresh(std::array<Side, 2>& sides, const b2Contact& contact, bool lowIsB);
  static bool Refresh(Side& side, const b2Fixture& fixture);
  static void AppendPoints(b2Contact& contact, bool lowIsB, std::vector<ContactPoint>& out);
  /// The object is active and some component on it may use the hook.
  static bool Hears(const GameObject* receiver, Component::Hook hook);
  /// Some component on either side's objects has the hook.
  static bool Heard(const Pair& pair, Component::Hook hook);
  void Deliver(const Event& event) { Deliver(event.phase, event.key, event.sides, event.points, told_, false); }
  /// Tells both sides; the handles and tags of `told` are rewritten unless `toldUpToDate`.
  static void Deliver(Phase phase, const Key& key, const std::array<Side, 2>& sides,
                      const std::vector<ContactPoint>& points, Told& told, bool toldUpToDate);
  static void Tell(Collision& collision, const Side& own, const Side& other, const std::vector<ContactPoint>& points,
                   bool flipNormals, bool toldUpToDate);
  void DeliverAll(std::vector<Event>& queue);
  static Component::Hook HookFor(Phase phase, bool trigger);
  static void DeliverTo(GameObject* receiver, Phase phase, bool trigger, const Collision& collision);

  Pairs pairs_;
  std::vector<Pairs::node_type> spareNodes_;  // pairs come and go all fight long: no allocations
  std::vector<Event> enters_;
  std::vector<Event> exitsBeforeStep_;
  std::vector<Event> exits_;
  std::vector<std::vector<ContactPoint>> sparePoints_;  // from sent enters, for the next ones
  std::vector<Key> heldBack_;
  bool walkingStays_ = false;
  std::vector<Pairs::iterator> endedDuringStays_;  // removed once the walk is over
  std::vector<ContactPoint> stayPoints_;           // reused by Dispatch
  Told told_;                                      // enters and exits
  int suspensions_ = 0;
};

}  // namespace eng
