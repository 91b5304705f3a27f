#pragma once
#include "engine/core/Fields.h"

namespace eng {

class Content;
class TemplateLibrary;

/// Whether the assets a read names still need their check.
enum class AssetChecks { check, alreadyChecked };

/// The part of reading fields that only needs the content folders: templates and assets.
/// Subclasses say how object paths resolve.
class ContentFieldContext : public FieldContext {
 public:
  /// alreadyChecked: the data comes from a template whose check read these same fields.
  ContentFieldContext(TemplateLibrary& templates, const Content& content, AssetChecks checks = AssetChecks::check)
      : templates_(templates), content_(content), checks_(checks) {}
  std::shared_ptr<const Template> LoadTemplate(const std::string& name) override;
  void CheckSprite(const std::string& name) override;
  void CheckSound(const std::string& name) override;
  void CheckFont(const std::string& file) override;

 private:
  TemplateLibrary& templates_;
  const Content& content_;
  AssetChecks checks_;
};

}  // namespace eng
