#include "progression/SuitImageManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(SuitImageManager);

void SuitImageManager::SuitImageInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("image", image);
}

void SuitImageManager::Reflect(eng::Fields& f) { f("allSuitImages", allSuitImages); }

void SuitImageManager::Awake() { instance.Claim(this, false); }

void SuitImageManager::Start() { SetEnabled(false); }

eng::SpriteRef SuitImageManager::GetImage(int id) const {
  const auto found = std::ranges::find(allSuitImages, id, &SuitImageInfo::identifier);
  return found != allSuitImages.end() ? found->image : eng::SpriteRef{};
}
