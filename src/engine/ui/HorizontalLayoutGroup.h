#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace eng {

/// Children side by side from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
  TB_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::horizontal) {}
};

}  // namespace eng
