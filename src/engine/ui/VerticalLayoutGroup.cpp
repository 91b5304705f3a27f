/*
 * Registers the vertical layout component, whose constructor picks LinearLayoutGroup's vertical
 * axis.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace eng {

TB_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace eng
