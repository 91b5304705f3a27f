#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "progression/CatalogueLookup.h"

/// A scene's table of pictures by identifier (weapon cards, suit images): one per scene, gone
/// with the scene, no per-frame work. Found through eng::FindService in the scenes that show
/// pictures.
template <class Self>
class PictureTable : public eng::Component {
 public:
  void Awake() override { eng::ClaimService(static_cast<Self&>(*this), false); }
  void Start() override { SetEnabled(false); }

 protected:
  /// The picture of the first row with that identifier, or none.
  template <class Row>
  static eng::SpriteRef PictureOf(const std::vector<Row>& rows, int id, eng::SpriteRef Row::*picture) {
    const Row* row = FindRow(rows, id);
    return row != nullptr ? row->*picture : eng::SpriteRef{};
  }

 private:
};
