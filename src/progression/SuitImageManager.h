#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"
#include "progression/SingleInstance.h"

/// The menu pictures of the suits, for the scenes that show suits. One per scene.
class SuitImageManager : public eng::Component {
  TB_COMPONENT(SuitImageManager)

 public:
  struct SuitImageInfo {
    int identifier = 0;
    eng::SpriteRef image;
    void Reflect(eng::Fields& f);
  };

  std::vector<SuitImageInfo> allSuitImages;

  static SuitImageManager* Instance() { return instance.Get(); }
  /// The image of the first entry with that identifier, or none.
  eng::SpriteRef GetImage(int id) const;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
  static inline SingleInstance<SuitImageManager> instance;
};

TB_CATALOGUE_ROW(SuitImageManager::SuitImageInfo);
