#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "progression/CatalogueCodec.h"
#include "progression/PictureTable.h"

/// The card pictures of the weapons, for the scenes that show cards.
class WeaponCardManager : public PictureTable<WeaponCardManager> {
  TB_COMPONENT(WeaponCardManager)

 public:
  struct WeaponCardInfo {
    int identifier = 0;
    eng::SpriteRef card;
    void Reflect(eng::Fields& f);
  };

  std::vector<WeaponCardInfo> allWeaponCards;

  /// The card of the first entry with that identifier, or none.
  eng::SpriteRef GetCard(int id) const { return PictureOf(allWeaponCards, id, &WeaponCardInfo::card); }

  void Reflect(eng::Fields& f) override;
};

TB_CATALOGUE_ROW(WeaponCardManager::WeaponCardInfo);
