#pragma once
#include <string>
#include <vector>

namespace eng {

/// Starts another copy of the running game with these arguments, beside this one; false with a
/// warning when it cannot start.
bool LaunchSelf(const std::vector<std::string>& arguments);

}  // namespace eng
