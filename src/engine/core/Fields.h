#pragma once
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

using Json = nlohmann::json;

/// What codecs need from their surroundings while reading data: object paths, templates, assets.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// An object by path relative to the object being read ("Blade", "../Hand", "/Arena/Ground").
  virtual GameObject* ResolvePath(const std::string& path) = 0;
  virtual std::shared_ptr<const Template> LoadTemplate(const std::string& name) = 0;
  /// Raise FieldError when the asset does not exist.
  virtual void CheckSprite(const std::string& name) = 0;
  virtual void CheckSound(const std::string& name) = 0;
  virtual void CheckFont(const std::string& file) = 0;
};

/// Converts one field type to and from JSON. Specialised for every type a component may reflect.
template <class T, class Enable = void>
struct FieldCodec;

/// What a field states where it is declared, beside its name: its unit, the range data must
/// keep (closed; a number, or each coordinate or item) and the older name data may still use.
struct FieldHints {
  const char* unit = nullptr;  ///< "N m", "s", "m/s"; none for plain counts, texts and references
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  const char* alias = nullptr;  ///< the name the field had before; read, never written
  bool Limited() const {
    return low > -std::numeric_limits<double>::infinity() || high < std::numeric_limits<double>::infinity();
  }
};

/// How far from the origin a position given in data may lie, m: far beyond any arena.
constexpr double WORLD_EXTENT = 1000;

/// Type-erased access to one reflected field.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual Json Get() const = 0;
  /// Raises FieldError on a value of the wrong shape or outside the field's range.
  virtual void Set(const Json& value, FieldContext& context) = 0;
  const FieldHints& Hints() const { return hints_; }
  void SetHints(const FieldHints& hints) { hints_ = hints; }

 private:
  FieldHints hints_;
};

namespace detail {
/// Types whose values a range can bound: numbers, points and lists of numbers.
template <class T>
constexpr bool RANGED = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
                        std::is_same_v<T, std::vector<float>> || std::is_same_v<T, std::vector<int>>;

// Bounds compare at the field's own precision, so a float field bounded by 0.1 takes 0.1.
inline bool WithinRange(float v, const FieldHints& h) {
  return v >= static_cast<float>(h.low) && v <= static_cast<float>(h.high);
}
inline bool WithinRange(int v, const FieldHints& h) { return v >= h.low && v <= h.high; }
inline bool WithinRange(Vec2 v, const FieldHints& h) { return WithinRange(v.x, h) && WithinRange(v.y, h); }
template <class T>
bool WithinRange(const std::vector<T>& list, const FieldHints& h) {
  for (const T& item : list)
    if (!WithinRange(item, h)) return false;
  return true;
}

/// "0 to 1", "at least 0" or "at most 360".
std::string RangeText(const FieldHints& hints);

template <class T>
std::string RangeError(const FieldHints& hints, const Json& value) {
  const char* what = std::is_same_v<T, Vec2> ? "coordinates" : std::is_arithmetic_v<T> ? "a number" : "numbers";
  const bool closed = std::isfinite(hints.low) && std::isfinite(hints.high);
  return std::string("expected ") + what + (closed ? " from " : " of ") + RangeText(hints) + ", got " + value.dump();
}
}  // namespace detail

template <class T>
class TypedFieldAccess final : public FieldAccess {
 public:
  explicit TypedFieldAccess(T& value) : value_(value) {}
  Json Get() const override { return FieldCodec<T>::ToJson(value_); }
  void Set(const Json& value, FieldContext& context) override {
    if constexpr (detail::RANGED<T>) {
      if (Hints().Limited()) {
        // Read aside first: a value out of range leaves the old one.
        T read = value_;
        FieldCodec<T>::FromJson(value, read, context);
        if (!detail::WithinRange(read, Hints())) throw FieldError(detail::RangeError<T>(Hints(), value));
        value_ = std::move(read);
        return;
      }
    }
    FieldCodec<T>::FromJson(value, value_, context);
  }

 private:
  T& value_;
};

namespace detail {
/// A number that fits a float; larger ones would make the conversion undefined.
inline float ReadNumber(const Json& v) {
  if (!v.is_number()) throw FieldError("expected a number, got " + v.dump());
  const double number = v.get<double>();
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw FieldError("number out of range: " + v.dump());
  return static_cast<float>(number);
}
/// A whole number that fits an int (written with or without a fraction of zero); nothing otherwise.
inline std::optional<int> ReadWholeNumber(const Json& v) {
  constexpr double LOWEST = std::numeric_limits<int>::min(), HIGHEST = std::numeric_limits<int>::max();
  if (v.is_number_unsigned()) {
    const std::uint64_t number = v.get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(HIGHEST) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
  }
  if (!v.is_number()) return std::nullopt;
  const double number = v.is_number_integer() ? static_cast<double>(v.get<std::int64_t>()) : v.get<double>();
  if (!(number >= LOWEST && number <= HIGHEST) || number != std::trunc(number)) return std::nullopt;
  return static_cast<int>(number);
}
inline std::string ReadPrefixed(const Json& v, const std::string& prefix) {
  if (v.is_null()) return {};
  if (!v.is_string()) throw FieldError("expected \"" + prefix + "NAME\", got " + v.dump());
  std::string s = v.get<std::string>();
  if (s.empty()) return {};
  if (s.rfind(prefix, 0) != 0) throw FieldError("expected \"" + prefix + "NAME\", got " + v.dump());
  return s.substr(prefix.size());
}
std::string ReadRefPath(const Json& v);
}  // namespace detail

/// An enumeration shown by name; reads a name or a number.
template <class E>
class EnumFieldAccess final : public FieldAccess {
 public:
  EnumFieldAccess(E& value, std::initializer_list<const char*> names) : value_(value), names_(names) {}
  Json Get() const override {
    int i = static_cast<int>(value_);
    if (i >= 0 && i < static_cast<int>(names_.size())) return names_[i];
    return i;
  }
  void Set(const Json& value, FieldContext&) override {
    // A number names a value by its place in the list; one past the list names nothing.
    const std::optional<int> number = detail::ReadWholeNumber(value);
    if (number && *number >= 0 && *number < static_cast<int>(names_.size())) {
      value_ = static_cast<E>(*number);
      return;
    }
    if (value.is_string()) {
      for (size_t i = 0; i < names_.size(); ++i)
        if (value.get<std::string>() == names_[i]) {
          value_ = static_cast<E>(i);
          return;
        }
    }
    std::string allowed;
    for (auto* n : names_) allowed += std::string(allowed.empty() ? "" : ", ") + n;
    throw FieldError("expected one of " + allowed + " (or 0 to " + std::to_string(names_.size() - 1) + "), got " +
                     value.dump());
  }

 private:
  E& value_;
  std::vector<const char*> names_;
};

/// A list that data may not leave empty: the game always needs one of its entries.
template <class T>
class NonEmptyFieldAccess final : public FieldAccess {
 public:
  explicit NonEmptyFieldAccess(std::vector<T>& value) : value_(value) {}
  Json Get() const override { return FieldCodec<std::vector<T>>::ToJson(value_); }
  void Set(const Json& value, FieldContext& context) override {
    std::vector<T> read;
    FieldCodec<std::vector<T>>::FromJson(value, read, context);
    if (read.empty()) throw FieldError("expected at least one entry, got none from " + value.dump());
    value_ = std::move(read);
  }

 private:
  std::vector<T>& value_;
};

/// A call bound from data, such as a button's click: target object, component type, operation, argument.
struct ActionBinding {
  Ref<GameObject> target;
  std::string component;
  std::string action;
  Json argument;
};

/// An operation a component offers to data bindings; the argument is JSON (null when none).
using ActionFunction = std::function<void(Component&, const Json& argument)>;

template <class T>
class FieldEntry;

/// The visitor every component's Reflect walks: tunables, read-only working state and actions.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual void Field(const char* name, FieldAccess& access, bool tunable) = 0;
  virtual void Action(const char*, const ActionFunction&) {}

  /// A tunable; its hints chain on: f("strength", strength).Unit("N m").AtLeast(0).
  template <class T>
  FieldEntry<T> operator()(const char* name, T& value) {
    return FieldEntry<T>(*this, name, value);
  }
  /// A tunable list that data must not leave empty.
  template <class T>
  void NonEmpty(const char* name, std::vector<T>& value) {
    NonEmptyFieldAccess<T> access(value);
    Field(name, access, true);
  }
  template <class T>
  void State(const char* name, T& value) {
    TypedFieldAccess<T> access(value);
    Field(name, access, false);
  }
  /// Working state computed on the fly (a copy is shown; writes are ignored).
  template <class T>
  void StateValue(const char* name, T value) {
    TypedFieldAccess<T> access(value);
    Field(name, access, false);
  }
  template <class E>
  void Enum(const char* name, E& value, std::initializer_list<const char*> names, bool tunable = true) {
    EnumFieldAccess<E> access(value, names);
    Field(name, access, tunable);
  }

  template <class C>
  void Action(const char* name, void (C::*method)()) {
    Action(name, [method](Component& c, const Json&) { (static_cast<C&>(c).*method)(); });
  }
  template <class C, class A>
  void Action(const char* name, void (C::*method)(A)) {
    using Arg = std::decay_t<A>;
    Action(name, [method](Component& c, const Json& arg) {
      Arg value{};
      if (!arg.is_null()) value = arg.get<Arg>();
      (static_cast<C&>(c).*method)(value);
    });
  }
};

/// One tunable being listed. Its hints chain on it, and it reaches the visitor at the end of the
/// statement that names it, so a loader's error (a value out of range) is raised from there.
template <class T>
class FieldEntry {
 public:
  FieldEntry(Fields& fields, const char* name, T& value)
      : fields_(fields), name_(name), access_(value), exceptions_(std::uncaught_exceptions()) {}
  FieldEntry(const FieldEntry&) = delete;
  FieldEntry& operator=(const FieldEntry&) = delete;
  ~FieldEntry() noexcept(false) {
    // Never a second exception while one unwinds the statement.
    if (std::uncaught_exceptions() > exceptions_) return;
    access_.SetHints(hints_);
    fields_.Field(name_, access_, true);
  }

  /// The unit the value is in, as the header states it ("N m", "m/s", "s", "degrees").
  FieldEntry& Unit(const char* unit) {
    hints_.unit = unit;
    return *this;
  }
  /// The closed range data must keep; for points and lists, each coordinate or item.
  FieldEntry& Range(double low, double high) {
    static_assert(detail::RANGED<T>, "only numbers, points and lists of numbers have a range");
    hints_.low = low;
    hints_.high = high;
    return *this;
  }
  FieldEntry& AtLeast(double low) { return Range(low, std::numeric_limits<double>::infinity()); }
  /// The name the field had before: data and saves may still use it (one of the two at most).
  FieldEntry& Alias(const char* oldName) {
    hints_.alias = oldName;
    return *this;
  }

 private:
  Fields& fields_;
  const char* name_;
  TypedFieldAccess<T> access_;
  FieldHints hints_;
  int exceptions_;
};

/// The value a JSON object gives a field, by its name or its alias; end() when neither. Raises
/// FieldError when both are there.
Json::const_iterator FindFieldValue(const Json& object, const char* name, const FieldHints& hints);

// ---- codecs -------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
  static Json ToJson(bool v) { return v; }
  static void FromJson(const Json& j, bool& v, FieldContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + j.dump());
    v = j.get<bool>();
  }
};

template <>
struct FieldCodec<int> {
  static Json ToJson(int v) { return v; }
  static void FromJson(const Json& j, int& v, FieldContext&) {
    const std::optional<int> number = detail::ReadWholeNumber(j);
    if (!number) throw FieldError("expected a whole number from -2147483648 to 2147483647, got " + j.dump());
    v = *number;
  }
};

template <>
struct FieldCodec<float> {
  static Json ToJson(float v) { return v; }
  static void FromJson(const Json& j, float& v, FieldContext&) { v = detail::ReadNumber(j); }
};

template <>
struct FieldCodec<std::string> {
  static Json ToJson(const std::string& v) { return v; }
  static void FromJson(const Json& j, std::string& v, FieldContext&) {
    if (!j.is_string()) throw FieldError("expected a string, got " + j.dump());
    v = j.get<std::string>();
  }
};

template <>
struct FieldCodec<Vec2> {
  static Json ToJson(Vec2 v) { return Json::array({v.x, v.y}); }
  static void FromJson(const Json& j, Vec2& v, FieldContext&);
};

template <>
struct FieldCodec<Vec3> {
  static Json ToJson(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
  static void FromJson(const Json& j, Vec3& v, FieldContext&);
};

template <>
struct FieldCodec<Color> {
  static Json ToJson(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void FromJson(const Json& j, Color& c, FieldContext&);
};

template <>
struct FieldCodec<SpriteRef> {
  static Json ToJson(const SpriteRef& s) { return s.Empty() ? Json() : Json("sprite:" + s.name); }
  static void FromJson(const Json& j, SpriteRef& s, FieldContext& context) {
    s.name = detail::ReadPrefixed(j, "sprite:");
    if (!s.Empty()) context.CheckSprite(s.name);
  }
};

template <>
struct FieldCodec<SoundRef> {
  static Json ToJson(const SoundRef& s) { return s.Empty() ? Json() : Json("sound:" + s.name); }
  static void FromJson(const Json& j, SoundRef& s, FieldContext& context) {
    s.name = detail::ReadPrefixed(j, "sound:");
    if (!s.Empty()) context.CheckSound(s.name);
  }
};

template <>
struct FieldCodec<FontRef> {
  static Json ToJson(const FontRef& font) { return font.file; }
  static void FromJson(const Json& j, FontRef& font, FieldContext& context) {
    if (!j.is_string()) throw FieldError("expected a font file name, got " + j.dump());
    context.CheckFont(j.get<std::string>());
    font.file = j.get<std::string>();
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static Json ToJson(const TemplateRef& t) { return t.Empty() ? Json() : Json{{"template", t.name}}; }
  static void FromJson(const Json& j, TemplateRef& t, FieldContext& context);
};

template <>
struct FieldCodec<Ref<GameObject>> {
  static Json ToJson(const Ref<GameObject>& r);
  static void FromJson(const Json& j, Ref<GameObject>& r, FieldContext& context) {
    std::string path = detail::ReadRefPath(j);
    r = path.empty() ? nullptr : context.ResolvePath(path);
  }
};

/// A handle to a component on a referenced object.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static Json ToJson(const Ref<C>& r) {
    return r ? FieldCodec<Ref<GameObject>>::ToJson(Ref<GameObject>(&r->gameObject())) : Json();
  }
  static void FromJson(const Json& j, Ref<C>& r, FieldContext& context) {
    std::string path = detail::ReadRefPath(j);
    if (path.empty()) {
      r = nullptr;
      return;
    }
    GameObject* target = context.ResolvePath(path);
    C* component = target->GetComponent<C>();
    if (!component) throw FieldError("object \"" + target->name + "\" has no " + C::StaticTypeName);
    r = component;
  }
};

template <>
struct FieldCodec<ActionBinding> {
  static Json ToJson(const ActionBinding& b);
  static void FromJson(const Json& j, ActionBinding& b, FieldContext& context);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static Json ToJson(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& item : v) out.push_back(FieldCodec<T>::ToJson(item));
    return out;
  }
  static void FromJson(const Json& j, std::vector<T>& v, FieldContext& context) {
    if (!j.is_array()) throw FieldError("expected a list, got " + j.dump());
    std::vector<T> result(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::FromJson(j[i], result[i], context);
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
    v = std::move(result);
  }
};

}  // namespace eng
