#include "menus/SuitDisplay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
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
  if (image) image->sprite = info.Image();
  if (nameTxt) nameTxt->text = info.name;
  if (info.identifier < 0) return;
  owned = eng::Service<SaveGame>::Get().GetSuitSave(info.identifier).owned;
  if (!owned && image) image->color = SILHOUETTE;
}

void SuitDisplay::SetSelected(bool selected) {
  if (!background) return;
  eng::Color colour = background->color;
  colour.a = selected ? transparency : 0;
  background->color = colour;
}

void SuitDisplay::Flip() {
  if (!image) return;
  eng::Vec3 scale = image->transform().LocalScale();
  image->transform().SetLocalScale({-scale.x, scale.y, scale.z});
}

void SuitDisplay::Tap() {
  if (!owned) {
    if (switchFailed) switchFailed->Play();
    return;
  }
  if (switchSuccessful) switchSuccessful->Play();
  if (manager) manager->DisplaySelected(*this);
}

void SuitDisplay::Reflect(eng::Fields& f) {
  f.StateValue("suit", info.identifier);
  f("manager", manager);
  f("background", background);
  f("image", image);
  f("nameTxt", nameTxt);
  f("transparency", transparency);
  f("switchSuccessful", switchSuccessful);
  f("switchFailed", switchFailed);
  f.State("owned", owned);
  f.Action("Tap", &SuitDisplay::Tap);
}
