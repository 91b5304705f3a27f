#pragma once
#include <functional>
#include <optional>
#include <string>

namespace eng {

/// What reading objects asks of the services above the base, handed in by whoever builds the
/// template library: the names of the physics layers and whether a sprite can be measured.
struct LoaderChecks {
  /// The number of the physics layer with this name, or nothing.
  std::function<std::optional<int>(const std::string& name)> layerNumber;
  /// Every layer name, for the message about an unknown one.
  std::function<std::string()> layerNames;
  /// False for a sprite that is empty, too large to read or says no size.
  std::function<bool(const std::string& name)> spriteMeasurable;
};

}  // namespace eng
