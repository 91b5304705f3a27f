#include "engine/core/TunableAssignments.h"

#include "engine/core/Component.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/core/internal/ContentFieldContext.h"

namespace eng {

namespace {

/// Takes back what needs no other object: a reference is the scene's to set, while a template
/// is content and reads back by its name.
class ValuesOnly final : public ContentFieldContext {
 public:
  ValuesOnly() : ContentFieldContext(Service<TemplateLibrary>::Get(), Service<Content>::Get()) {}
  GameObject* ResolvePath(const std::string&) override { throw FieldError("a reference"); }
};

class TunableLister final : public Fields {
 public:
  TunableLister(std::string type, std::vector<std::string>& out) : type_(std::move(type)), out_(out) {}
  void Field(const char* name, FieldAccess& access, bool tunable) override {
    if (!tunable) return;
    Json value = access.Get();
    try {
      access.Set(value, context_);  // the value it holds already: a probe that it reads back alone
    } catch (const FieldError&) {
      return;
    }
    out_.push_back(type_ + "." + name + "=" + value.dump());
  }

 private:
  std::string type_;
  std::vector<std::string>& out_;
  ValuesOnly context_;
};

}  // namespace

std::vector<std::string> TunableAssignments(Component& component) {
  std::vector<std::string> out;
  TunableLister lister(component.TypeName(), out);
  component.Reflect(lister);
  return out;
}

}  // namespace eng
