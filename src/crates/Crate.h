#pragma once
#include "engine/core/Component.h"

/// Marks a power-up crate object; the match clears every crate when the fight ends.
/// Stand-in: the crate itself (parachute, camera framing, payloads, bombs) is not built yet.
class Crate : public eng::Component {
  TB_COMPONENT(Crate)
};
