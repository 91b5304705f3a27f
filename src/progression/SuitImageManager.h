#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "progression/CatalogueCodec.h"
#include "progression/PictureTable.h"

/// The menu pictures of the suits, for the scenes that show suits.
class SuitImageManager : public PictureTable<SuitImageManager> {
  TB_COMPONENT(SuitImageManager)

 public:
  struct SuitImageInfo {
    int identifier = 0;
    eng::SpriteRef image;
    eng::SpriteRef silhouette;  ///< the suit's shape alone, shown while it is not owned
    void Reflect(eng::Fields& f);
  };

  std::vector<SuitImageInfo> allSuitImages;

  /// The image of the first entry with that identifier, or none.
  eng::SpriteRef GetImage(int id) const { return PictureOf(allSuitImages, id, &SuitImageInfo::image); }
  /// The silhouette of the first entry with that identifier, or none.
  eng::SpriteRef GetSilhouette(int id) const { return PictureOf(allSuitImages, id, &SuitImageInfo::silhouette); }

  void Reflect(eng::Fields& f) override;
};

TB_CATALOGUE_ROW(SuitImageManager::SuitImageInfo);
