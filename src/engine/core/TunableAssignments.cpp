#include "engine/core/TunableAssignments.h"

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace eng {

namespace {

/// Takes back only what needs no other object: references and templates are the scene's to set.
class PlainValuesOnly final : public FieldContext {
 public:
  GameObject* ResolvePath(const std::string&) override { throw FieldError("a reference"); }
  std::shared_ptr<const Template> LoadTemplate(const std::string&) override { throw FieldError("a template"); }
  void CheckSprite(const std::string&) override {}
  void CheckSound(const std::string&) override {}
  void CheckFont(const std::string&) override {}
};

class TunableLister final : public Fields {
 public:
  TunableLister(std::string type, std::vector<std::string>& out) : type_(std::move(type)), out_(out) {}
  void Field(const char* name, FieldAccess& access, bool tunable) override {
    if (!tunable) return;
    Json value = access.Get();
    try {
      PlainValuesOnly context;
      access.Set(value, context);  // the value it holds already: a probe that it reads back alone
    } catch (const FieldError&) {
      return;
    }
    out_.push_back(type_ + "." + name + "=" + value.dump());
  }

 private:
  std::string type_;
  std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> TunableAssignments(Component& component) {
  std::vector<std::string> out;
  TunableLister lister(component.TypeName(), out);
  component.Reflect(lister);
  return out;
}

}  // namespace eng
