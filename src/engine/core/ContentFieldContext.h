#pragma once
#include "engine/core/Fields.h"

namespace eng {

class Content;
class TemplateLibrary;

/// The part of reading fields that only needs the content folders: templates and assets.
/// Subclasses say how object paths resolve.
class ContentFieldContext : public FieldContext {
 public:
  ContentFieldContext(TemplateLibrary& templates, const Content& content) : templates_(templates), content_(content) {}
  std::shared_ptr<const Template> LoadTemplate(const std::string& name) override;
  void CheckSprite(const std::string& name) override;
  void CheckSound(const std::string& name) override;
  void CheckFont(const std::string& file) override;

 private:
  TemplateLibrary& templates_;
  const Content& content_;
};

}  // namespace eng
