/*
 * Turns JSON object trees into scene objects in two passes, so that a field may refer to an object
 * listed later. Build creates the objects with their components and queues the field values;
 * ReadFields then works through that queue, and Awaken comes last. Templates are expanded on the
 * way, by the same recursion that walks the children. The queue points into the JSON instead of
 * copying it, so that JSON must stay in place until ReadFields returns. When reading a field
 * fails, the builder removes the objects it created from the scene.
 */
#include "engine/core/internal/ObjectBuilder.h"

#include <algorithm>
#include <set>

#include "engine/core/ComponentLookup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/internal/ContentFieldContext.h"

namespace eng {

namespace {

// Depth 0 is the outermost tree and each include adds 1, so depth 32 still loads and 33 fails. A
// template that includes itself ends here instead of recursing without end.
constexpr int MAX_TEMPLATE_DEPTH = 32;
// Far beyond any real scene; they keep a hostile file from exhausting the stack or the memory.
constexpr int MAX_NESTING = 200;
constexpr std::size_t MAX_OBJECTS_PER_LOAD = 20000;

/// Reads the tunables named in a component's "fields" object; remembers which of its keys it used.
class JsonFieldReader final : public Fields {
 public:
  JsonFieldReader(const Json& fields, FieldContext& context) : fields_(fields), context_(context) {
    used_.reserve(fields.size());
  }
  // Called from a component's Reflect. A field that the data leaves out keeps the value it has;
  // one that is not tunable is never looked up, so data that names it fails as an unknown field in
  // ApplyFields.
  void Field(const char* name, FieldAccess& access, bool tunable) override {
    if (!tunable) return;
    const char* key = name;
    try {
      const auto it = FindFieldValue(fields_, name, access.Hints());
      if (it == fields_.end()) return;
      key = it.key().c_str();
      if (!Used(it.key())) used_.push_back(&it.key());
      access.Set(*it, context_);
    } catch (const FieldError&) {
      // Kept so that ApplyFields can add the key to the path in its message.
      failedField_ = key;
      throw;
    }
  }
  /// Whether a field was read, by the key as it lies in the fields object (keys are unique there).
  bool Used(const std::string& key) const { return std::ranges::find(used_, &key) != used_.end(); }
  const std::string& FailedField() const { return failedField_; }

 private:
  const Json& fields_;
  FieldContext& context_;
  // Addresses of keys inside fields_, not copies, so that object must not change while the reader
  // lives.
  std::vector<const std::string*> used_;
  std::string failedField_;
};

// defaultZ fills in when the data gives no z: positions pass 0 and scales 1, so a scale of [2, 3]
// reads as (2, 3, 1).
Vec3 ReadVector(const Json& j, float defaultZ) {
  if (j.is_array() && (j.size() == 2 || j.size() == 3) &&
      std::all_of(j.begin(), j.end(), [](const Json& v) { return v.is_number(); }))
    return {detail::ReadNumber(j[0]), detail::ReadNumber(j[1]), j.size() == 3 ? detail::ReadNumber(j[2]) : defaultZ};
  if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number() &&
      (!j.contains("z") || j["z"].is_number()))
    return {detail::ReadNumber(j["x"]), detail::ReadNumber(j["y"]),
            j.contains("z") ? detail::ReadNumber(j["z"]) : defaultZ};
  throw FieldError("expected [x, y], [x, y, z] or {\"x\": .., \"y\": ..}, got " + j.dump());
}

}  // namespace

// ---- codec helpers that need the scene --------------------------------------------------

std::string detail::ReadRefPath(const Json& v) {
  if (v.is_null()) return {};
  if (v.is_object() && v.size() == 1 && v.contains("ref") && v["ref"].is_string()) return v["ref"].get<std::string>();
  throw FieldError("expected {\"ref\": \"path\"} or null, got " + v.dump());
}

void FieldCodec<Vec2>::FromJson(const Json& j, Vec2& v, FieldContext&) { v = ReadVector(j, 0).XY(); }
void FieldCodec<Vec3>::FromJson(const Json& j, Vec3& v, FieldContext&) { v = ReadVector(j, 0); }

void FieldCodec<Color>::FromJson(const Json& j, Color& c, FieldContext&) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    // The digits are tested first because std::stoi would stop at a stray character or throw a
    // standard exception, which the handlers for FieldError do not catch. A string that fails the
    // test falls through to the error at the end.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      // Pair i starts at character 1 + 2 * i: in "#ff8000" byte(1) reads "80", which is 128 / 255
      // or about 0.5. Six digits leave alpha at 1.
      auto byte = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
      c = {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f};
      return;
    }
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
             std::all_of(j.begin(), j.end(), [](const Json& v) { return v.is_number(); })) {
    c = {detail::ReadNumber(j[0]), detail::ReadNumber(j[1]), detail::ReadNumber(j[2]),
         j.size() == 4 ? detail::ReadNumber(j[3]) : 1.0f};
    return;
  }
  throw FieldError("expected a colour [r, g, b, a] in 0..1 or \"#rrggbb\", got " + j.dump());
}

void FieldCodec<TemplateRef>::FromJson(const Json& j, TemplateRef& t, FieldContext& context) {
  if (j.is_null()) {
    t = {};
    return;
  }
  if (!(j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string()))
    throw FieldError("expected {\"template\": \"name\"} or null, got " + j.dump());
  t.name = j["template"].get<std::string>();
  t.target = context.LoadTemplate(t.name);
}

Json FieldCodec<Ref<GameObject>>::ToJson(const Ref<GameObject>& r) { return r ? Json(r->name) : Json(); }

// The target is written as a bare name, while FromJson wants {"ref": ..} or null, so a binding
// with a target does not read back from this.
Json FieldCodec<ActionBinding>::ToJson(const ActionBinding& b) {
  Json out{{"component", b.component}, {"action", b.action}};
  out["target"] = b.target ? Json(b.target->name) : Json();
  if (!b.argument.is_null()) out["argument"] = b.argument;
  return out;
}

void FieldCodec<ActionBinding>::FromJson(const Json& j, ActionBinding& b, FieldContext& context) {
  if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("action") ||
      !j["component"].is_string() || !j["action"].is_string())
    throw FieldError(R"(expected {"target": {"ref": ..}, "component": "Type", "action": "Name"[, "argument": ..]})");
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "component" && key != "action" && key != "argument")
      throw FieldError("unknown key \"" + key + "\" in an action binding");
  std::string path = detail::ReadRefPath(j["target"]);
  b.target = path.empty() ? nullptr : context.ResolvePath(path);
  b.component = j["component"].get<std::string>();
  b.action = j["action"].get<std::string>();
  b.argument = j.value("argument", Json());
  // The type is checked even without a target; the action can only be looked up on a real
  // component, so it is checked when there is one.
  const auto* entry = ComponentRegistry::Instance().Find(b.component);
  if (!entry) throw FieldError("unknown component type \"" + b.component + "\"");
  if (b.target) {
    Component* target = ComponentLookup::OnObject(*b.target, *entry);
    if (!target) throw FieldError("object \"" + b.target->name + "\" has no " + b.component);
    if (!ComponentLookup::Action(*target, b.action))
      throw FieldError(b.component + " has no action \"" + b.action + "\"");
  }
}

// ---- the builder ---------------------------------------------------------------------------

class ObjectBuilder::Context final : public ContentFieldContext {
 public:
  Context(ObjectBuilder& builder, GameObject& self)
      : ContentFieldContext(builder.templates_, builder.content_, builder.checks_), builder_(builder), self_(self) {}

  // Starts at self_, or at a root when the path begins with "/", and follows one part at a time.
  // Empty parts and "." stay in place, so an empty path gives self_ and a closing "/" changes
  // nothing. ".." goes to the parent, and going above a root is an error like a missing child.
  GameObject* ResolvePath(const std::string& path) override {
    GameObject* at = &self_;
    size_t start = 0;
    if (!path.empty() && path[0] == '/') {
      size_t end = path.find('/', 1);
      // For "/Arena/Door" end is 6, the root name is the 5 characters "Arena", and the walk goes
      // on from 7, at "Door".
      std::string root = path.substr(1, end == std::string::npos ? std::string::npos : end - 1);
      at = FindRoot(root);
      if (!at) throw FieldError("no object at \"" + path + "\"");
      if (end == std::string::npos) return at;
      start = end + 1;
    }
    while (start <= path.size()) {
      size_t end = path.find('/', start);
      std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (part == "..") at = at->transform().Parent();
      else if (!part.empty() && part != ".") at = at->FindChild(part);
      if (!at) throw FieldError("no object at \"" + path + "\"");
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return at;
  }

 private:
  // Roots of this load win over objects of the same name already in the scene, and the first match
  // counts. Scene roots about to be destroyed are passed over, so a reference does not bind to an
  // object on its way out.
  GameObject* FindRoot(const std::string& name) const {
    for (auto* r : builder_.roots_)
      if (r->name == name) return r;
    for (auto* r : builder_.scene_.Roots())
      if (r->name == name && !r->DestroyPending()) return r;
    return nullptr;
  }
  ObjectBuilder& builder_;
  GameObject& self_;
};

ObjectBuilder::ObjectBuilder(Scene& scene, TemplateLibrary& templates, const Content& content, std::string file,
                             AssetChecks checks)
    : scene_(scene), templates_(templates), content_(content), checks_(checks), file_(std::move(file)) {}

// Does not return, and callers count on it. The path is meant within file_, which BuildFrom
// switches while it is inside a template.
void ObjectBuilder::Fail(const std::string& path, const std::string& message) const {
  throw DataError(file_, path, message);
}

// May be called for several trees before ReadFields. A root is noted even when it has a parent, so
// a path starting with "/" finds it by its name.
GameObject* ObjectBuilder::Build(const Json& object, const std::string& jsonPath, GameObject* parent) {
  GameObject* root = BuildFrom(object, jsonPath, parent, 0);
  roots_.push_back(root);
  return root;
}

// Makes one object and then, by calling itself, all that hangs below it. nesting_ counts the calls
// under way, through children and includes alike, while depth grows with includes only.
GameObject* ObjectBuilder::BuildFrom(const Json& json, const std::string& path, GameObject* parent, int depth) {
  if (!json.is_object()) Fail(path, "expected an object, got " + json.dump());
  if (depth > MAX_TEMPLATE_DEPTH) Fail(path, "templates include each other too deeply (a loop?)");
  if (nesting_ >= MAX_NESTING) Fail(path, "objects nest more than " + std::to_string(MAX_NESTING) + " deep");
  ++nesting_;
  // Lowers the count on every way out, exceptions included. Without it siblings would add up as if
  // they lay inside each other.
  struct Leave {
    int& nesting;
    ~Leave() { --nesting; }
  } leave{nesting_};
  GameObject* object = nullptr;
  if (auto it = json.find("template"); it != json.end()) {
    // An instance of another template; the header here (name, transform, ...) overrides its own,
    // and components or children listed here are added to it.
    if (!it->is_string()) Fail(path + "/template", "expected a template name");
    std::shared_ptr<const Template> included;
    try {
      included = templates_.Load(it->get<std::string>());
    } catch (const DataError& e) {
      Fail(path + "/template", e.Message());
    }
    std::string outerFile = file_;
    // Errors and queued fields from inside the template name its own file, with paths counted from
    // its root object; the outer name returns afterwards.
    file_ = included->Shown();
    // The queue still points into Root() after included is gone. The library's cache keeps the
    // template alive, so it must not be cleared before ReadFields.
    object = BuildFrom(included->Root(), "", parent, depth + 1);
    file_ = outerFile;
    // Queued behind the template's own fields, so it wins: with speed 3 in the template and 5
    // here, ReadFields sets 3 and then 5. An outer instance queues its set later still.
    if (auto set = json.find("set"); set != json.end()) OverrideFields(*object, *set, path + "/set");
  } else {
    if (json.contains("set")) Fail(path + "/set", "\"set\" goes with \"template\"");
    if (built_.size() >= MAX_OBJECTS_PER_LOAD) {
      Fail(path, "one load may create at most " + std::to_string(MAX_OBJECTS_PER_LOAD) + " objects");
    }
    object = scene_.CreateObject("Object", parent);  // the header below names it, after checking the type
    // A parent enters the list before its children, an order that Rollback and Awaken use.
    built_.push_back(object);
  }
  ReadObjectHeader(*object, json, path);
  if (auto it = json.find("components"); it != json.end()) AddComponents(*object, *it, path + "/components");
  if (auto it = json.find("children"); it != json.end()) {
    if (!it->is_array()) Fail(path + "/children", "expected a list of objects");
    for (size_t i = 0; i < it->size(); ++i) BuildFrom((*it)[i], path + "/children/" + std::to_string(i), object, depth);
  }
  return object;
}

// Sets only what the JSON names, so an instance keeps the rest of its template's header. Keys that
// BuildFrom reads are listed in known too: a key missing there makes the load fail, which catches
// misspellings.
void ObjectBuilder::ReadObjectHeader(GameObject& object, const Json& json, const std::string& path) {
  static const std::set<std::string> known = {"name",       "tag",      "layer",    "active", "transform",
                                              "components", "children", "template", "set"};
  for (auto& [key, value] : json.items())
    if (!known.count(key)) Fail(path + "/" + key, "unknown key \"" + key + "\"");
  if (auto it = json.find("name"); it != json.end()) {
    if (!it->is_string()) Fail(path + "/name", "expected a string");
    object.name = it->get<std::string>();
  }
  if (auto it = json.find("tag"); it != json.end()) {
    if (!it->is_string()) Fail(path + "/tag", "expected a string");
    object.tag = it->get<std::string>();
  }
  if (auto it = json.find("layer"); it != json.end()) object.layer_ = ReadLayer(*it, path + "/layer");
  if (auto it = json.find("active"); it != json.end()) {
    if (!it->is_boolean()) Fail(path + "/active", "expected true or false");
    object.SetActiveSelfQuietly(it->get<bool>());
  }
  if (auto it = json.find("transform"); it != json.end()) ReadTransform(object, *it, path + "/transform");
}

int ObjectBuilder::ReadLayer(const Json& json, const std::string& path) const {
  if (json.is_number_integer() && json.get<int64_t>() >= 0 && json.get<int64_t>() <= 31) return json.get<int>();
  if (!json.is_string()) Fail(path, "expected a layer 0 to 31 or a layer name");
  const LoaderChecks& checks = templates_.Checks();
  if (auto number = checks.layerNumber(json.get<std::string>())) return *number;
  Fail(path, "unknown layer \"" + json.get<std::string>() + "\" (data/physics/layers.json names " +
                 checks.layerNames() + ")");
}

// Each key sets its own part and leaves the others, so an instance may move a template's object
// and keep its rotation and scale.
void ObjectBuilder::ReadTransform(GameObject& object, const Json& json, const std::string& path) {
  if (!json.is_object()) Fail(path, "expected an object with position, rotation, scale");
  Transform& t = object.transform();
  for (auto& [key, value] : json.items()) {
    try {
      if (key == "position") t.SetLocalPosition(ReadVector(value, 0));
      else if (key == "rotation") {
        if (!value.is_number()) throw FieldError("expected degrees");
        t.SetLocalRotation(detail::ReadNumber(value));
      } else if (key == "scale") {
        // One number scales x and y and leaves z at 1: 2 becomes (2, 2, 1).
        t.SetLocalScale(value.is_number() ? Vec3(detail::ReadNumber(value), detail::ReadNumber(value), 1)
                                          : ReadVector(value, 1));
      } else {
        throw FieldError("unknown key \"" + key + "\"");
      }
    } catch (const FieldError& e) {
      Fail(path + "/" + key, e.what());
    }
  }
}

void ObjectBuilder::AddComponents(GameObject& object, const Json& list, const std::string& path) {
  if (!list.is_array()) Fail(path, "expected a list of components");
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    std::string at = path + "/" + std::to_string(i);
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      Fail(at, "expected {\"type\": \"Name\", \"fields\": {...}}");
    for (auto& [key, value] : entry.items())
      if (key != "type" && key != "fields" && key != "enabled") Fail(at + "/" + key, "unknown key \"" + key + "\"");
    std::string type = entry["type"].get<std::string>();
    const Json* fields = nullptr;
    if (auto found = entry.find("fields"); found != entry.end()) {
      if (!found->is_object()) Fail(at + "/fields", "expected an object of field values");
      fields = &*found;
    }
    if (const auto* successors = ComponentRegistry::Instance().Successors(type)) {
      AddSuccessors(object, type, *successors, entry, fields, at);
      continue;
    }
    Component* added = Attach(object, type, entry, at);
    // A component without fields is not queued and keeps the values it was created with, unless a
    // "set" names it. The file goes along because file_ may name another one by the time
    // ReadFields runs.
    if (fields) pending_.push_back({added, fields, at + "/fields", file_});
  }
}

Component* ObjectBuilder::Attach(GameObject& object, const std::string& type, const Json& entry,
                                 const std::string& at) {
  const auto* registered = ComponentRegistry::Instance().Find(type);
  if (!registered) Fail(at + "/type", "unknown component type \"" + type + "\"");
  auto component = registered->create();
  if (auto en = entry.find("enabled"); en != entry.end()) {
    if (!en->is_boolean()) Fail(at + "/enabled", "expected true or false");
    component->enabled_ = en->get<bool>();
  }
  return object.AttachComponent(std::move(component), false);
}

// Each successor of a retired type takes the fields it has; a field none of them has is unknown.
void ObjectBuilder::AddSuccessors(GameObject& object, const std::string& type,
                                  const std::vector<std::string>& successors, const Json& entry, const Json* fields,
                                  const std::string& at) {
  std::vector<Component*> added;
  for (const std::string& successor : successors) added.push_back(Attach(object, successor, entry, at));
  if (!fields) return;
  std::vector<Json> shares(added.size(), Json::object());
  for (auto& [key, value] : fields->items()) {
    // The first successor with a tunable of that name takes the value; a later one with the same
    // name does not get it.
    size_t owner = 0;
    while (owner < added.size() && !ComponentLookup::HasTunable(*added[owner], key)) ++owner;
    if (owner == added.size()) Fail(at + "/fields/" + key, "unknown field \"" + key + "\" for " + type);
    shares[owner][key] = value;
  }
  for (size_t i = 0; i < added.size(); ++i) {
    if (shares[i].empty()) continue;
    // pending_ holds the address of the stored share, so sharedFields_ has to be a container that
    // leaves its elements in place when it grows.
    sharedFields_.push_back(std::move(shares[i]));
    pending_.push_back({added[i], &sharedFields_.back(), at + "/fields", file_});
  }
}

void ObjectBuilder::OverrideFields(GameObject& root, const Json& set, const std::string& path) {
  // {"Type": {fields}} for a component on the instance's root, {"Child/Path:Type": {...}} below it.
  if (!set.is_object()) Fail(path, "expected {\"Type\" or \"Child/Path:Type\": {fields}}");
  for (auto& [key, fields] : set.items()) {
    std::string at = path + "/" + key;
    // Splits at the last colon, so object names may hold colons themselves: "Left:2/Arm:Mover"
    // gives the path "Left:2/Arm" and the type "Mover".
    size_t colon = key.rfind(':');
    std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
    GameObject* object = colon == std::string::npos ? &root : root.FindChild(key.substr(0, colon));
    if (!object) Fail(at, "no object \"" + key.substr(0, colon) + "\" in the template");
    const auto* entry = ComponentRegistry::Instance().Find(type);
    if (!entry) Fail(at, "unknown component type \"" + type + "\"");
    // Finds what the template attached. Components and children that the instance lists itself are
    // added only after this call, so "set" does not reach them.
    Component* target = ComponentLookup::OnObject(*object, *entry);
    if (!target) Fail(at, "object \"" + object->name + "\" has no " + type);
    if (!fields.is_object()) Fail(at, "expected an object of field values");
    pending_.push_back({target, &fields, at, file_});
  }
}

// Reflect hands the component's fields to the reader, which fetches their values. Which keys no
// field asked for is known only afterwards, so that check comes last.
void ObjectBuilder::ApplyFields(const PendingFields& pending) {
  Context context(*this, pending.component->gameObject());
  JsonFieldReader reader(*pending.fields, context);
  try {
    pending.component->Reflect(reader);
  } catch (const FieldError& e) {
    throw DataError(pending.file, pending.path + "/" + reader.FailedField(), e.what());
  }
  // Used compares addresses, so key has to stay a reference to the key inside pending.fields; a
  // copy would never match.
  for (auto& [key, value] : pending.fields->items())
    if (!reader.Used(key))
      throw DataError(pending.file, pending.path + "/" + key,
                      std::string("unknown field \"") + key + "\" for " + pending.component->TypeName());
}

// Call after the last Build, so that the objects its paths may name exist. Fields are applied in
// the order they were queued. On success built_ is kept for Awaken.
void ObjectBuilder::ReadFields() {
  try {
    for (auto& pending : pending_) ApplyFields(pending);
  } catch (...) {
    Rollback();
    throw;
  }
  pending_.clear();
  sharedFields_.clear();
}

void ObjectBuilder::Rollback() {
  // Backwards, so children go before their parents. Awaken empties the list, so objects it has
  // woken are not removed here.
  for (auto it = built_.rbegin(); it != built_.rend(); ++it) scene_.RemoveUnawoken(*it);
  built_.clear();
  roots_.clear();
  pending_.clear();
  sharedFields_.clear();
}

void ObjectBuilder::Awaken() {
  scene_.NoteStartsMayBeDue();  // a pass of starts may have looked at these before they woke
  // Parents come before their children. After ReadFields the values and references are set, so
  // code that runs on waking finds them in place.
  for (GameObject* object : built_) object->RefreshActivation(false);
  built_.clear();
}

}  // namespace eng
