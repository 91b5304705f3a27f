/*
 * Destroys the badge's whole object at start unless DailyBattleMenu reports that it is ready.
 */
#include "menus/DailyBattleNotification.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "menus/DailyBattleMenu.h"

TB_REGISTER_COMPONENT(DailyBattleNotification);

void DailyBattleNotification::Start() {
  SetEnabled(false);
  if (!DailyBattleMenu::IsReady()) eng::Destroy(&gameObject());
}
