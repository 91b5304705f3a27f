/*
 * Conversion between stored preference values and the types a caller asks for. The text overloads
 * parse through ToNumber and then narrow the double, while the value overloads return a matching
 * type directly, convert the other number type, and pass strings to the text overloads.
 */
#include "engine/prefs/internal/PrefsConvert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace eng {

namespace {

/// The whole text as a finite number, or nothing.
std::optional<double> ToNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Parsing stops at the first character it cannot use, so "12abc" fails the end check. The finite
  // check is needed because from_chars accepts "inf" and "nan".
  if (error != std::errc{} || stop != end || text.empty() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> WholeInt(double number) {
  // Written as a negated range so that NaN fails too; it must precede the cast, which is undefined
  // for values outside int.
  if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) return std::nullopt;
  if (number != std::trunc(number)) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::optional<int> PrefsConvert::ToInt(const std::string& text) {
  const std::optional<double> number = ToNumber(text);
  return number ? WholeInt(*number) : std::nullopt;
}

std::optional<float> PrefsConvert::ToFloat(const std::string& text) {
  const std::optional<double> number = ToNumber(text);
  // Narrowing a double beyond float's range is undefined, so "1e39" reads as nothing.
  if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<int> PrefsConvert::ToInt(const PrefsValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const float* real = std::get_if<float>(&value)) return WholeInt(*real);
  return ToInt(std::get<std::string>(value));
}

std::optional<float> PrefsConvert::ToFloat(const PrefsValue& value) {
  if (const float* real = std::get_if<float>(&value)) return *real;
  if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
  return ToFloat(std::get<std::string>(value));
}

}  // namespace eng
