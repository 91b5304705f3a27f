/*
 * Looks up a level's preview picture in a table filled through Reflect. Ids are mapped to their
 * normal level first, so -4 and 4 find the same row and the table needs no hardcore rows.
 */
#include "progression/LevelPreviewManager.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/LevelId.h"

TB_REGISTER_COMPONENT(LevelPreviewManager);

void LevelPreviewManager::LevelPreviewInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("preview", preview);
}

eng::SpriteRef LevelPreviewManager::GetPreview(int id) const {
  return PictureOf(allLevelPreviews, LevelId::Normal(id), &LevelPreviewInfo::preview);
}

void LevelPreviewManager::Reflect(eng::Fields& f) { f("allLevelPreviews", allLevelPreviews); }
