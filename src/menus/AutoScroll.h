#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ScrollView;
}

/// Keeps a scroll view at the bottom of its content (the newest lines of a list).
class AutoScroll : public eng::Component {
  TB_COMPONENT(AutoScroll)
 public:
  eng::Ref<eng::ScrollView> scrollRect;  ///< unset: the one on this object

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;
};
