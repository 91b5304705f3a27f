/*
 * Registers the left-to-right group; its arranging is inherited from LinearLayoutGroup.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace eng {

TB_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace eng
