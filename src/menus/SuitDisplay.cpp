#include "menus/SuitDisplay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/SuitDisplayManager.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(SuitDisplay);

namespace {
constexpr eng::Color SILHOUETTE{0, 0, 0, 1};
}

// A suit with a negative id is not a real suit (a random choice) and never darkened.
void SuitDisplay::SetSuit(const SuitManager::SuitInfo& suit) {
  info = suit;
  if (picture) picture->sprite = info.Image();
  if (nameTxt) nameTxt->text = info.name;
  if (info.identifier < 0) return;
  if (eng::Service<SaveGame>::Get().GetSuitSave(info.identifier).owned) return;
  Lock(howToGet);
  if (!picture) return;
  // Without a silhouette picture the suit's own is drawn black.
  if (const eng::SpriteRef shape = info.Silhouette(); !shape.Empty()) picture->sprite = shape;
  else picture->color = SILHOUETTE;
}

void SuitDisplay::Picked() {
  if (manager) manager->DisplaySelected(*this);
}

void SuitDisplay::Reflect(eng::Fields& f) {
  f.StateValue("suit", info.identifier);
  f("manager", manager);
  f("howToGet", howToGet);
  CardDisplay::Reflect(f);
}
