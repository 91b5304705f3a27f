/*
 * Writes one tunable of a live component from text. AssignField splits the text, FindTarget picks
 * the component, and a FieldSetter walks that component's Reflect and hands the value to the field
 * whose name or alias matches. Object paths inside the value resolve through SceneFieldContext. A
 * FieldError thrown during the walk comes back to the caller as an AssignmentError.
 */
#include "engine/core/FieldAssignment.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/core/internal/ContentFieldContext.h"

namespace eng {

namespace {

/// Resolves paths from the scene root; assets are checked like the loader does.
class SceneFieldContext final : public ContentFieldContext {
 public:
  explicit SceneFieldContext(Scene& scene)
      : ContentFieldContext(Service<TemplateLibrary>::Get(), Service<Content>::Get()), scene_(scene) {}
  GameObject* ResolvePath(const std::string& path) override {
    // One leading slash is dropped, so "/Arena/Ground" is looked up as "Arena/Ground"; a lone "/"
    // goes through as it is.
    GameObject* found = scene_.Find(path.size() > 1 && path[0] == '/' ? path.substr(1) : path);
    if (!found) throw FieldError("no object at \"" + path + "\"");
    return found;
  }

 private:
  Scene& scene_;
};

class FieldSetter final : public Fields {
 public:
  FieldSetter(const std::string& name, const Json& value, FieldContext& context)
      : name_(name), value_(value), context_(context) {}
  void Field(const char* name, FieldAccess& access, bool tunable) override {
    // Working state is skipped even when its name matches, so assigning to it ends as "no tunable
    // field".
    if (!tunable || (name_ != name && !(access.Hints().alias && name_ == access.Hints().alias))) return;
    found_ = true;
    access.Set(value_, context_);
  }
  bool Found() const { return found_; }

 private:
  // References only: the name, value and context must outlive the setter.
  const std::string& name_;
  const Json& value_;
  FieldContext& context_;
  bool found_ = false;
};

/// Texts that are not UTF-8 cannot be shown in messages or dumps.
bool IsUtf8(const std::string& text) {
  // dump() throws type_error on bytes that are not UTF-8, which makes it the test; its text is not
  // needed.
  try {
    (void)Json(text).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

/// The component a "Type.field" names in the scene; a retired type names the first of its
/// successors in the scene that has the field.
std::optional<AssignmentError> FindTarget(Scene& scene, const std::string& type, const std::string& field,
                                          Component*& target) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  if (const auto* entry = registry.Find(type)) {
    target = ComponentLookup::InScene(scene, *entry);
    if (!target) return AssignmentError{"no " + type + " in the scene", true};
    return std::nullopt;
  }
  const auto* successors = registry.Successors(type);
  if (!successors) return AssignmentError{"unknown component type \"" + type + "\""};
  bool anyInScene = false;
  for (const std::string& successor : *successors) {
    const auto* entry = registry.Find(successor);
    Component* candidate = entry ? ComponentLookup::InScene(scene, *entry) : nullptr;
    // Keeps two failures apart: no successor in the scene (noTarget is set), or some there but
    // none with the field.
    anyInScene = anyInScene || candidate;
    if (candidate && ComponentLookup::HasTunable(*candidate, field)) {
      target = candidate;
      return std::nullopt;
    }
  }
  if (!anyInScene) return AssignmentError{"no " + type + " in the scene", true};
  return AssignmentError{type + " has no tunable field \"" + field + "\""};
}

}  // namespace

std::optional<AssignmentError> AssignField(Scene& scene, const std::string& assignment) {
  size_t dot = assignment.find('.');
  size_t eq = assignment.find('=');
  // The first dot and the first equals sign split the text, so the value may hold more of both.
  // "Hand.strength=0.5" has them at 4 and 13, giving "Hand", "strength" and "0.5"; "Hand=0.5" is
  // refused because its dot comes after the sign.
  if (dot == std::string::npos || eq == std::string::npos || dot > eq)
    return AssignmentError{"expected TYPE.FIELD=VALUE, got \"" + assignment + "\""};
  std::string type = assignment.substr(0, dot);
  std::string field = assignment.substr(dot + 1, eq - dot - 1);
  std::string text = assignment.substr(eq + 1);
  Component* target = nullptr;
  if (auto error = FindTarget(scene, type, field, target)) return error;
  // Must come before the walk: codecs dump the value into their messages, and the type_error from
  // that would slip past the FieldError handlers below.
  if (!IsUtf8(text)) return AssignmentError{type + "." + field + ": the value is not valid UTF-8 text"};
  Json value = Json::parse(text, nullptr, false);
  // With exceptions off, a failed parse yields a discarded value, so a bare word such as hello
  // becomes a string.
  if (value.is_discarded()) value = text;
  SceneFieldContext context(scene);
  FieldSetter setter(field, value, context);
  try {
    target->Reflect(setter);
  } catch (const FieldError& e) {
    // A word that parsed as JSON (true, 3) may be meant as text for a string field.
    if (!value.is_string()) {
      // For a string field given 3, the number is refused and the text "3" is then accepted. If
      // the text fails too, the first error is the one reported.
      try {
        const Json textValue(text);
        FieldSetter asText(field, textValue, context);
        target->Reflect(asText);
        return std::nullopt;
      } catch (const FieldError&) {
      }
    }
    return AssignmentError{type + "." + field + ": " + e.what()};
  }
  // Known only after the whole walk, as Reflect visits the fields without saying whether one
  // matched.
  if (!setter.Found()) return AssignmentError{type + " has no tunable field \"" + field + "\""};
  return std::nullopt;
}

}  // namespace eng
