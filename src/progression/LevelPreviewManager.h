#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "progression/CatalogueCodec.h"
#include "progression/PictureTable.h"

/// The preview picture of each campaign level, for the scenes that show levels. A hardcore
/// level shows the picture of its normal level.
class LevelPreviewManager : public PictureTable<LevelPreviewManager> {
  TB_COMPONENT(LevelPreviewManager)

 public:
  struct LevelPreviewInfo {
    int identifier = 0;
    eng::SpriteRef preview;
    void Reflect(eng::Fields& f);
  };

  std::vector<LevelPreviewInfo> allLevelPreviews;

  /// The preview of level |id|, or none.
  eng::SpriteRef GetPreview(int id) const;

  void Reflect(eng::Fields& f) override;
};

TB_CATALOGUE_ROW(LevelPreviewManager::LevelPreviewInfo);
