/*
 * Destroys its own game object at start unless a timed reward is ready; the check runs once, so a
 * gift that becomes ready later does not bring the object back.
 */
#include "progression/FreeGiftNotification.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "progression/TimedReward.h"

TB_REGISTER_COMPONENT(FreeGiftNotification);

void FreeGiftNotification::Start() {
  SetEnabled(false);
  if (!TimedReward::IsReady()) eng::Destroy(&gameObject());
}
