#include "progression/WeaponCardManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(WeaponCardManager);

void WeaponCardManager::WeaponCardInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("card", card);
}

void WeaponCardManager::Reflect(eng::Fields& f) { f("allWeaponCards", allWeaponCards); }

void WeaponCardManager::Awake() { instance.Claim(this, false); }

void WeaponCardManager::Start() { SetEnabled(false); }

eng::SpriteRef WeaponCardManager::GetCard(int id) const {
  const auto found = std::ranges::find(allWeaponCards, id, &WeaponCardInfo::identifier);
  return found != allWeaponCards.end() ? found->card : eng::SpriteRef{};
}
