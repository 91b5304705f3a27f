/*
 * Checks once, at start, whether a timed reward is ready, and if not destroys the whole game
 * object.
 */
#include "progression/FreeGiftNotification.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "progression/TimedReward.h"

TB_REGISTER_COMPONENT(FreeGiftNotification);

void FreeGiftNotification::Start() {
  SetEnabled(false);
  if (!TimedReward::IsReady()) eng::Destroy(&gameObject());
}
