#pragma once
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace eng {

class Scene;

/// How data and the command line name a component and one of its operations. One rule for all
/// of them (a template's "set", a button's binding, --set):
/// - A type name is a class registered with TB_REGISTER_COMPONENT. It matches components of that
///   class and of every class derived from it.
/// - On an object the first match in the order the components were added wins; in a scene, the
///   first in the order the components were created. Enabled flags and active objects do not
///   count, so a name always means the same component whatever it is doing; one waiting for
///   removal at the end of the frame is passed over. GameObject::GetComponent<T> (and so a
///   {"ref": ..} to a component) follows the same rule.
/// - A retired type name (TB_REGISTER_RETIRED_COMPONENT) stands for the successor that has the
///   field named with it.
/// - An action name is the first operation of that name that the component's Reflect lists.
class ComponentLookup {
 public:
  /// Null when the object has no such component.
  static Component* OnObject(const GameObject& object, const ComponentRegistry::Entry& type);
  /// Null when no component in the scene is of the type.
  static Component* InScene(const Scene& scene, const ComponentRegistry::Entry& type);
  /// Whether the component lists a tunable of that name, or of that old name.
  static bool HasTunable(Component& component, const std::string& field);
  /// Empty when the component offers no action of that name.
  static ActionFunction Action(Component& component, const std::string& name);
};

}  // namespace eng
