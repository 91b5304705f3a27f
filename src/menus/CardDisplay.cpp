/*
 * Gives a card its look and its answer to a tap. Tap branches on the owned flag, which starts true
 * and is cleared by Lock. An accepted tap goes on through Picked, which the derived card supplies.
 */
#include "menus/CardDisplay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CardDisplay::SetSelected(bool selected) {
  if (!background) return;
  eng::Color colour = background->color;
  // Alpha alone changes, so the highlight keeps its tint.
  colour.a = selected ? transparency : 0;
  background->color = colour;
}

void CardDisplay::ShowPicture(const eng::SpriteRef& sprite) {
  if (picture) picture->sprite = sprite;
}

void CardDisplay::Flip() {
  if (!picture) return;
  eng::Vec3 scale = picture->transform().LocalScale();
  // Negating x mirrors the current scale: 1 becomes -1, and a second call restores it.
  picture->transform().SetLocalScale({-scale.x, scale.y, scale.z});
}

void CardDisplay::Tap() {
  if (!owned) {
    if (switchFailed) switchFailed->Play();
    return;
  }
  if (switchSuccessful) switchSuccessful->Play();
  Picked();
}

void CardDisplay::Lock(const std::string& howToGet) {
  owned = false;
  eng::Instantiate(lockedImage, &gameObject());
  if (howToGetTxt) howToGetTxt->text = howToGet;
}

void CardDisplay::Reflect(eng::Fields& f) {
  f("background", background);
  f("picture", picture);
  f("nameTxt", nameTxt);
  f("transparency", transparency);
  f("switchSuccessful", switchSuccessful);
  f("switchFailed", switchFailed);
  f("lockedImage", lockedImage);
  f("howToGetTxt", howToGetTxt);
  f.State("owned", owned);
  f.Action("Tap", &CardDisplay::Tap);
  f.Action("Flip", &CardDisplay::Flip);
}
