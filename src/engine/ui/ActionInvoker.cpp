/*
 * Carries out calls that are stored as data: a binding names a target object, a component type and
 * an action, and these are resolved afresh on every call. Each step that finds nothing logs a
 * warning and gives up, so a stale binding does not stop the ones after it. The action itself is
 * found by letting the component reflect into a visitor that ignores fields and keeps the matching
 * action.
 */
#include "engine/ui/ActionInvoker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

/// Finds one action among those a component lists.
class ActionFinder final : public Fields {
 public:
  explicit ActionFinder(const std::string& wanted) : wanted_(wanted) {}
  void Field(const char*, FieldAccess&, bool) override {}
  void Action(const char* name, const ActionFunction& action) override {
    // The first action of that name wins; a later one with the same name is ignored.
    if (!found_ && wanted_ == name) found_ = action;
  }
  const ActionFunction& Found() const { return found_; }

 private:
  // Only a reference, so the binding's string has to outlive the finder.
  const std::string& wanted_;
  ActionFunction found_;
};

/// The first component of the type (or one derived from it), preferring a switched-on one.
Component* FindComponent(const GameObject& target, const ComponentRegistry::Entry& type) {
  // With a disabled match first and an enabled one second, the second is returned; with two
  // disabled ones, the first.
  Component* fallback = nullptr;
  for (auto& c : target.Components()) {
    if (!type.isA(c.get())) continue;
    if (c->IsActiveAndEnabled()) return c.get();
    if (!fallback) fallback = c.get();
  }
  return fallback;
}

}  // namespace

bool ActionInvoker::Invoke(const ActionBinding& binding, const Json& value) {
  std::string what = binding.component + "." + binding.action;
  GameObject* target = binding.target.Get();
  if (!target) {
    LogWarning("cannot call " + what + ": its target object is gone");
    return false;
  }
  const ComponentRegistry::Entry* type = ComponentRegistry::Instance().Find(binding.component);
  Component* component = type ? FindComponent(*target, *type) : nullptr;
  if (!component) {
    LogWarning("cannot call " + what + ": \"" + target->name + "\" has no " + binding.component);
    return false;
  }
  ActionFinder finder(binding.action);
  component->Reflect(finder);
  if (!finder.Found()) {
    LogWarning("cannot call " + what + ": " + binding.component + " has no such action");
    return false;
  }
  try {
    // An argument stored in the binding beats the caller's value: with 5 stored and 8 passed, the
    // action gets 5, and with null stored it gets 8. Only JSON errors are caught here; other
    // exceptions reach the caller.
    finder.Found()(*component, binding.argument.is_null() ? value : binding.argument);
  } catch (const Json::exception& e) {
    LogWarning("cannot call " + what + " on \"" + target->name + "\": the argument does not fit (" + e.what() + ")");
    return false;
  }
  return true;
}

void ActionInvoker::InvokeAll(const std::vector<ActionBinding>& bindings, const Json& value) {
  // A copy: an action may change the list it was called from.
  std::vector<ActionBinding> calls = bindings;
  for (const ActionBinding& binding : calls) Invoke(binding, value);
}

}  // namespace eng
