/*
 * Gives game code free functions over the registered scene, template library and content services.
 * Both Instantiate forms go through Build, which creates the tree, fills its fields, applies a
 * pose if one was given and only then wakes it. Data errors stop here: they are logged and the
 * caller gets null or a reference without a target.
 */
#include "engine/core/Objects.h"

#include <optional>
#include <utility>

#include "engine/core/Content.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/internal/ObjectBuilder.h"

namespace eng {

namespace {
GameObject* Build(const TemplateRef& source, GameObject* parent, const std::optional<std::pair<Vec3, float>>& pose) {
  // An empty reference gives null without a log line, unlike a build that fails.
  if (source.Empty()) return nullptr;
  ObjectBuilder builder(Service<Scene>::Get(), Service<TemplateLibrary>::Get(), Service<Content>::Get(),
                        source.target->Shown(), AssetChecks::alreadyChecked);
  try {
    GameObject* root = builder.Build(source.target->Root(), "", parent);
    builder.ReadFields();
    // The pose goes in before Awaken, so waking components already see the requested place and
    // rotation.
    if (pose) {
      root->transform().SetPosition(pose->first);
      root->transform().SetRotation(pose->second);
    }
    builder.Awaken();
    return root;
  } catch (const DataError& e) {
    // Takes the half-built tree back out, so a failed build leaves nothing in the scene.
    builder.Rollback();
    LogError("cannot create \"" + source.name + "\": " + e.Message());
    return nullptr;
  }
}
}  // namespace

GameObject* Instantiate(const TemplateRef& source, Vec3 position, float rotation, GameObject* parent) {
  return Build(source, parent, std::make_pair(position, rotation));
}

GameObject* Instantiate(const TemplateRef& source, GameObject* parent) { return Build(source, parent, std::nullopt); }

bool Seen() {
  // Find allows for options that were never registered; the run then counts as seen.
  const EngineOptions* options = Service<const EngineOptions>::Find();
  return !options || !options->unseen;
}

TemplateRef LoadTemplate(const std::string& name) {
  try {
    return TemplateRef{name, Service<TemplateLibrary>::Get().Load(name)};
  } catch (const DataError& e) {
    LogError(e.Message());
    return TemplateRef{name, nullptr};
  }
}

void Destroy(GameObject* object) { Service<Scene>::Get().Destroy(object); }
void Destroy(Component* component) { Service<Scene>::Get().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { Service<Scene>::Get().MarkPersistent(object); }
GameObject* FindWithTag(const std::string& tag) { return Service<Scene>::Get().FindWithTag(tag); }
GameObject* Find(const std::string& name) { return Service<Scene>::Get().Find(name); }

}  // namespace eng
