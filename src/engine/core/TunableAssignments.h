#pragma once
#include <string>
#include <vector>

namespace eng {

class Component;

/// Every tunable field of the component that holds a value (not a reference to another object)
/// as "Type.field=value" (the value as JSON, templates by name), in the form AssignField reads
/// back: a record of how the component was set up.
std::vector<std::string> TunableAssignments(Component& component);

}  // namespace eng
