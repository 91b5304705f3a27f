/*
 * Resolves each binding afresh at call time: target object, then component, then action. The first
 * lookup that fails logs a warning and gives false. InvokeAll ignores that result, so a broken
 * binding does not hold up the ones after it.
 */
#include "engine/ui/internal/ActionInvoker.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

bool ActionInvoker::Invoke(const ActionBinding& binding, const Json& value) {
  std::string what = binding.component + "." + binding.action;
  GameObject* target = binding.target.Get();
  if (!target) {
    LogWarning("cannot call " + what + ": its target object is gone");
    return false;
  }
  const ComponentRegistry::Entry* type = ComponentRegistry::Instance().Find(binding.component);
  Component* component = type ? ComponentLookup::OnObject(*target, *type) : nullptr;
  if (!component) {
    LogWarning("cannot call " + what + ": \"" + target->name + "\" has no " + binding.component);
    return false;
  }
  ActionFunction action = ComponentLookup::Action(*component, binding.action);
  if (!action) {
    LogWarning("cannot call " + what + ": " + binding.component + " has no such action");
    return false;
  }
  try {
    // The binding's own argument wins over the event's value; a null argument counts as having
    // none.
    action(*component, binding.argument.is_null() ? value : binding.argument);
  } catch (const Json::exception& e) {
    // Only Json's exceptions end here; anything else an action throws leaves InvokeAll too, and
    // the remaining bindings do not run.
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
