/*
 * Builds the floors and balls that physics tests put in a scene, and records the contact hooks
 * that reach them. Ground and Ball both go through Build, which wakes an object only after its
 * components are added, and both attach a ContactLog. A test then runs frames and reads the log
 * through LogOf, where entries stay in order of arrival until the test clears them.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace test {

/// Writes down every contact hook its object receives, and counts physics steps.
class ContactLog : public eng::Component {
  TB_COMPONENT(ContactLog)

 public:
  struct Entry {
    std::string hook;
    std::string other;  // name of the touched object, empty once it is gone
    std::string tag;
    std::vector<eng::ContactPoint> points;
  };
  std::vector<Entry> entries;
  int steps = 0;
  // Optional actions for a test to run inside a hook; onEnter and onStay serve solid and trigger
  // contacts alike.
  std::function<void(const eng::Collision&)> onEnter;
  std::function<void(const eng::Collision&)> onStay;

  void FixedUpdate() override { ++steps; }
  void OnCollisionEnter(const eng::Collision& c) override { Write("CollisionEnter", c); }
  void OnCollisionStay(const eng::Collision& c) override { Write("CollisionStay", c); }
  void OnCollisionExit(const eng::Collision& c) override { Write("CollisionExit", c); }
  void OnTriggerEnter(const eng::Collision& c) override { Write("TriggerEnter", c); }
  void OnTriggerStay(const eng::Collision& c) override { Write("TriggerStay", c); }
  void OnTriggerExit(const eng::Collision& c) override { Write("TriggerExit", c); }

  // An empty other matches every entry, so entries whose object was already gone cannot be counted
  // apart by name.
  int Count(const std::string& hook, const std::string& other = "") const {
    int n = 0;
    for (const Entry& e : entries) n += e.hook == hook && (other.empty() || e.other == other);
    return n;
  }
  // Still works for objects that were gone when the hook came, as the tag is taken from the
  // collision itself.
  int CountTagged(const std::string& hook, const std::string& tag) const {
    int n = 0;
    for (const Entry& e : entries) n += e.hook == hook && e.tag == tag;
    return n;
  }
  // Searches from the newest entry back and returns null if there is none. The pointer leads into
  // entries, so it is good only until the log next grows or is cleared.
  const Entry* Last(const std::string& hook) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->hook == hook) return &*it;
    return nullptr;
  }

 private:
  void Write(const std::string& hook, const eng::Collision& c) {
    // Recorded before the action runs, so the entry stands even if the action removes one of the
    // two objects.
    entries.push_back({hook, c.gameObject ? c.gameObject->name : "", c.tag, c.contacts});
    if (hook.ends_with("Enter") && onEnter) onEnter(c);
    if (hook.ends_with("Stay") && onStay) onStay(c);
  }
};

/// Adds components to an inactive object, so they wake with their fields already set.
inline eng::GameObject* Build(eng::Scene& scene, const std::string& name, eng::Vec2 position,
                              const std::function<void(eng::GameObject&)>& add, eng::GameObject* parent = nullptr) {
  eng::GameObject* object = scene.CreateObject(name, parent);
  object->SetActive(false);
  // Relative to the parent if one is given.
  object->transform().SetLocalPosition(position);
  add(*object);
  object->SetActive(true);
  return object;
}

// Without a Rigidbody2D the floor does not fall. The position is its centre, so by default it
// spans y -0.5 to 0.5.
inline eng::GameObject* Ground(eng::Scene& scene, eng::Vec2 position = {0, 0}, eng::Vec2 size = {20, 1}) {
  eng::GameObject* ground = Build(scene, "Ground", position, [&](eng::GameObject& o) {
    o.AddComponent<eng::BoxCollider2D>()->size = size;
    o.AddComponent<ContactLog>();
  });
  ground->tag = "Ground";
  return ground;
}

inline eng::GameObject* Ball(eng::Scene& scene, const std::string& name, eng::Vec2 position, float radius = 0.5f) {
  return Build(scene, name, position, [&](eng::GameObject& o) {
    o.AddComponent<eng::Rigidbody2D>();
    o.AddComponent<eng::CircleCollider2D>()->radius = radius;
    o.AddComponent<ContactLog>();
  });
}

// The object must have a ContactLog, as the result is dereferenced unchecked.
inline ContactLog& LogOf(eng::GameObject* object) { return *object->GetComponent<ContactLog>(); }

}  // namespace test
