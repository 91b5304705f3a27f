#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

/// The wardrobe's panel about the equipped suit: its name and picture.
class SuitSidePanel : public eng::Component {
  TB_COMPONENT(SuitSidePanel)
 public:
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Image> image;

  void Refresh();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
