/*
 * Finds the component a type name stands for and the fields or actions it offers by name. Types
 * are matched through the registry entry's isA test, so derived classes count. Names are matched
 * by running the component's own Reflect over a small Fields visitor that records a match.
 */
#include "engine/core/ComponentLookup.h"

#include "engine/core/Scene.h"

namespace eng {

namespace {

/// Walks a component's Reflect for one action.
class ActionFinder final : public Fields {
 public:
  explicit ActionFinder(const std::string& wanted) : wanted_(wanted) {}
  void Field(const char*, FieldAccess&, bool) override {}
  void Action(const char* name, const ActionFunction& action) override {
    if (!found_ && wanted_ == name) found_ = action;
  }
  // Moves the action out, so it is good for one call; with no match the function is empty.
  ActionFunction Found() { return std::move(found_); }

 private:
  // A reference, so the finder must not outlive the caller's string.
  const std::string& wanted_;
  ActionFunction found_;
};

/// Walks a component's Reflect for one tunable, by its name or its old name.
class TunableFinder final : public Fields {
 public:
  explicit TunableFinder(const std::string& wanted) : wanted_(wanted) {}
  void Field(const char* name, FieldAccess& access, bool tunable) override {
    // A field listed as not tunable does not count even if its name matches. The alias may be null
    // and is tested first, because comparing a string with a null pointer is undefined.
    if (tunable && (wanted_ == name || (access.Hints().alias && wanted_ == access.Hints().alias))) found_ = true;
  }
  bool Found() const { return found_; }

 private:
  const std::string& wanted_;
  bool found_ = false;
};

}  // namespace

bool ComponentLookup::HasTunable(Component& component, const std::string& field) {
  TunableFinder finder(field);
  component.Reflect(finder);
  return finder.Found();
}

Component* ComponentLookup::OnObject(const GameObject& object, const ComponentRegistry::Entry& type) {
  return object.FirstComponent([&type](const Component& c) { return type.isA(&c); });
}

Component* ComponentLookup::InScene(const Scene& scene, const ComponentRegistry::Entry& type) {
  // Passes over components awaiting removal, so a live one created later can be found.
  for (Component* c : scene.AllComponents())
    if (!c->DestroyPending() && type.isA(c)) return c;
  return nullptr;
}

ActionFunction ComponentLookup::Action(Component& component, const std::string& name) {
  ActionFinder finder(name);
  component.Reflect(finder);
  return finder.Found();
}

}  // namespace eng
