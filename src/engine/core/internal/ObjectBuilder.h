#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/internal/ContentFieldContext.h"

namespace eng {

class Content;
class Scene;
class TemplateLibrary;

/// Builds object trees from JSON in three passes: objects and components, then fields
/// (so references inside the tree resolve), then Awake. Bad data raises DataError.
class ObjectBuilder {
 public:
  /// alreadyChecked: what is built comes from checked templates (objects made during a fight),
  /// so the sprites, sounds and fonts it names are not looked up again.
  ObjectBuilder(Scene& scene, TemplateLibrary& templates, const Content& content, std::string file,
                AssetChecks checks = AssetChecks::check);

  /// Creates one tree (objects and components only). jsonPath names `object` within the file.
  GameObject* Build(const Json& object, const std::string& jsonPath, GameObject* parent);
  /// Reads every field of what was built. On bad data everything built is removed again.
  void ReadFields();
  /// Removes everything built so far (after a DataError).
  void Rollback();
  /// Runs Awake and OnEnable in tree order for what was built.
  void Awaken();
  /// The root objects built so far.
  const std::vector<GameObject*>& Roots() const { return roots_; }

 private:
  struct PendingFields {
    Component* component;
    const Json* fields;
    std::string path;
    std::string file;
  };
  class Context;

  GameObject* BuildFrom(const Json& object, const std::string& path, GameObject* parent, int depth);
  void ReadObjectHeader(GameObject& object, const Json& json, const std::string& path);
  /// A number 0..31 or a name from data/physics/layers.json.
  int ReadLayer(const Json& json, const std::string& path) const;
  void ReadTransform(GameObject& object, const Json& json, const std::string& path);
  void AddComponents(GameObject& object, const Json& list, const std::string& path);
  Component* Attach(GameObject& object, const std::string& type, const Json& entry, const std::string& at);
  void AddSuccessors(GameObject& object, const std::string& type, const std::vector<std::string>& successors,
                     const Json& entry, const Json* fields, const std::string& at);
  void OverrideFields(GameObject& root, const Json& set, const std::string& path);
  void ApplyFields(const PendingFields& pending);
  [[noreturn]] void Fail(const std::string& path, const std::string& message) const;

  Scene& scene_;
  TemplateLibrary& templates_;
  const Content& content_;
  AssetChecks checks_;
  std::string file_;
  std::vector<std::string> fileStack_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> built_;
  std::vector<PendingFields> pending_;
  std::deque<Json> sharedFields_;  // a retired type's fields, dealt out to its successors
  int nesting_ = 0;                // objects being built inside each other right now
};

}  // namespace eng
