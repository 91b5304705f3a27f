/*
 * Turns live objects into JSON, walking depth first from the scene's roots down through each
 * object's children. Components describe themselves: Reflect hands each field to a visitor that
 * only reads it, so a dump sets no field. Objects already due for destruction are left out with
 * everything below them, while inactive ones stay in and are marked by "active".
 */
#include "engine/runtime/SceneDump.h"

#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

/// Collects tunables and working state alike.
class DumpFields final : public Fields {
 public:
  explicit DumpFields(Json& out) : out_(out) {}
  void Field(const char* name, FieldAccess& access, bool) override { out_[name] = access.Get(); }

 private:
  Json& out_;
};

Json Triple(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

Json DumpObject(const GameObject& object) {
  const Transform& t = object.transform();
  Json out{{"name", object.name},
           {"tag", object.tag},
           {"layer", object.Layer()},
           {"active", object.ActiveSelf()},
           {"position", Triple(t.Position())},
           {"rotation", t.Rotation()},
           {"scale", Triple(t.LocalScale())}};
  // Starting from an explicit array makes an object without components dump as [] and not null;
  // the children below get the same treatment.
  Json components = Json::array();
  for (auto& c : object.Components()) {
    Json fields = Json::object();
    DumpFields dump(fields);
    c->Reflect(dump);
    components.push_back({{"type", c->TypeName()}, {"enabled", c->Enabled()}, {"fields", fields}});
  }
  out["components"] = components;
  Json children = Json::array();
  // The check is made by the caller, so DumpObject called directly on an object due for
  // destruction still dumps it.
  for (const GameObject* child : t.Children())
    if (!child->DestroyPending()) children.push_back(DumpObject(*child));
  out["children"] = children;
  return out;
}

Json DumpScene(Engine& engine) {
  Json objects = Json::array();
  for (GameObject* root : engine.scene().Roots())
    if (!root->DestroyPending()) objects.push_back(DumpObject(*root));
  return {{"scene", engine.ActiveSceneName()},
          {"frame", Time::FrameCount()},
          {"timeScale", Time::TimeScale()},
          {"objects", objects}};
}

}  // namespace eng
