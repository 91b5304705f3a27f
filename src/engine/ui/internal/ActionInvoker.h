#pragma once
#include <vector>

#include "engine/core/Fields.h"

namespace eng {

/// Runs the operations that data binds to UI events: the named component on the target object
/// and the action its Reflect lists under the given name, both found by ComponentLookup's rule.
class ActionInvoker {
 public:
  /// Each binding in order; a binding without its own argument receives `value` (for example
  /// a slider's new value). Problems are logged and skip that binding.
  static void InvokeAll(const std::vector<ActionBinding>& bindings, const Json& value = Json());
  /// False (logged) when the target, the component or the action is missing or the argument does not fit.
  static bool Invoke(const ActionBinding& binding, const Json& value = Json());
};

}  // namespace eng
