/*
 * Registers the suit picture table and names the fields that fill it and its rows.
 */
#include "progression/SuitImageManager.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(SuitImageManager);

void SuitImageManager::SuitImageInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("image", image);
  f("silhouette", silhouette);
}

void SuitImageManager::Reflect(eng::Fields& f) { f("allSuitImages", allSuitImages); }
