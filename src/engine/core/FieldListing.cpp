/*
 * Lists a component type's fields as text by making a temporary component in the scene and walking
 * its Reflect with a FieldLister, which gathers tunables and working state apart. A retired type
 * name recurses into its successors and joins their listings.
 */
#include "engine/core/FieldListing.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

constexpr std::size_t NAME_COLUMN = 28;

/// Float fields shown as written (0.1, not 0.10000000149011612).
Json Rounded(Json value) {
  // Seven significant digits drop the noise of widening a float, and strtod gives back a double
  // that dumps in the short form.
  if (value.is_number_float()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value.get<double>());
    return std::strtod(text, nullptr);
  }
  if (value.is_structured())
    for (auto& item : value) item = Rounded(item);
  return value;
}

/// One line a field: "  name  default  unit, range, formerly alias".
class FieldLister final : public Fields {
 public:
  void Field(const char* name, FieldAccess& access, bool tunable) override {
    std::string line = "  " + std::string(name);
    // "  strength" is 10 characters and gets 18 spaces; a name that reaches the column still gets
    // one.
    line.append(line.size() < NAME_COLUMN ? NAME_COLUMN - line.size() : 1, ' ');
    // The replace handler keeps a default text that is not UTF-8 from throwing here.
    line += Rounded(access.Get()).dump(-1, ' ', false, Json::error_handler_t::replace);
    const FieldHints& hints = access.Hints();
    std::string notes;
    auto note = [&notes](const std::string& text) { notes += (notes.empty() ? "" : ", ") + text; };
    if (hints.unit) note(hints.unit);
    if (hints.Limited()) note(detail::RangeText(hints));
    if (hints.alias) note(std::string("formerly ") + hints.alias);
    if (!notes.empty()) line += "  (" + notes + ")";
    (tunable ? tunables_ : state_) += line + "\n";
  }
  std::string Text(const std::string& type) const {
    std::string text = type + ": tunable fields, with their defaults in the code\n" + tunables_;
    if (!state_.empty()) text += "working state (shown in dumps, never read from data)\n" + state_;
    return text;
  }

 private:
  std::string tunables_, state_;
};

}  // namespace

std::optional<std::string> ListFields(Scene& scene, const std::string& type) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  if (const auto* successors = registry.Successors(type)) {
    std::string text = type + ": a former name; data, --set and replays reach these components by it\n";
    for (const std::string& successor : *successors)
      if (auto listing = ListFields(scene, successor)) text += *listing;
    return text;
  }
  const auto* entry = registry.Find(type);
  if (!entry) return std::nullopt;
  // On an inactive object of its own, so nothing wakes: the listing shows the defaults.
  GameObject* object = scene.CreateObject("Listed");
  // Has to precede AddComponent, which would otherwise run Awake and OnEnable at once.
  object->SetActive(false);
  FieldLister lister;
  object->AddComponent(entry->create())->Reflect(lister);
  // The lister holds only text by now, so the object can go before the listing is put together.
  scene.RemoveUnawoken(object);
  return lister.Text(type);
}

}  // namespace eng
