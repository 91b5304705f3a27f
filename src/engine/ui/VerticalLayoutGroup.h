#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace eng {

/// Children one below the other from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
  TB_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::vertical) {}
};

}  // namespace eng
