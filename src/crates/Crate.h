#pragma once
#include "engine/core/Component.h"

/// Marks a power-up crate object; the match clears every crate when the fight ends.
class Crate : public eng::Component {
  TB_COMPONENT(Crate)
};
