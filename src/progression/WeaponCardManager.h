#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"
#include "progression/SingleInstance.h"

/// The card pictures of the weapons, for the scenes that show cards. One per scene.
class WeaponCardManager : public eng::Component {
  TB_COMPONENT(WeaponCardManager)

 public:
  struct WeaponCardInfo {
    int identifier = 0;
    eng::SpriteRef card;
    void Reflect(eng::Fields& f);
  };

  std::vector<WeaponCardInfo> allWeaponCards;

  static WeaponCardManager* Instance() { return instance.Get(); }
  /// The card of the first entry with that identifier, or none.
  eng::SpriteRef GetCard(int id) const;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
  static inline SingleInstance<WeaponCardManager> instance;
};

TB_CATALOGUE_ROW(WeaponCardManager::WeaponCardInfo);
