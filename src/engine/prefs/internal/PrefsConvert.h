#pragma once
#include <optional>
#include <string>

#include "engine/prefs/PrefsDatabase.h"

namespace eng {

/// Reads a stored value as another type when it says exactly the same thing: "5000" and 5000.0
/// as the int 5000, 3 as the float 3. Anything that would lose or invent information reads as nothing.
struct PrefsConvert {
  static std::optional<int> ToInt(const std::string& text);
  static std::optional<float> ToFloat(const std::string& text);
  static std::optional<int> ToInt(const PrefsValue& value);
  static std::optional<float> ToFloat(const PrefsValue& value);
};

}  // namespace eng
