#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"

/// The catalogue of suits: each suit is a fighter template in the suit's own sprite set. Lookups
/// by identifier and the lists the menus need. Lives for the whole run; lists are computed anew
/// on every call.
class SuitManager : public eng::Component {
  TB_COMPONENT(SuitManager)

 public:
  struct SuitInfo {
    int identifier = 0;
    std::string name;
    std::string description;
    eng::TemplateRef fighter;  // the fighter template that the suit dresses
    std::string spriteSet;  // the folder of the suit's fighter pictures ("fighters/suit_03"); empty: the fighter's own
    eng::Color colour{1, 1, 1, 1};  ///< the suit's colour on its player's health bar and side marker
    /// The fighter that wears this suit: `fighter` drawn in the sprite set and named after the
    /// suit ("Crimson Ninja"), or `fighter` itself without a set. Made when the row is read.
    eng::TemplateRef ninja;

    /// The menu picture of the scene's SuitImageManager, or none.
    eng::SpriteRef Image() const;
    /// The picture of the suit not yet owned: its silhouette, or none.
    eng::SpriteRef Silhouette() const;
    /// The fighter standing in the suit (the first frame of its sprite set), or none without a set.
    eng::SpriteRef Standing() const;
    void Reflect(eng::Fields& f);
    /// Makes ninja. Raises FieldError on a bad sprite set.
    void AfterRead();
  };

  std::vector<SuitInfo> allSuits;
  std::vector<SuitInfo> hiddenSuits;  // found by identifier, never listed, drawn or owned

  /// By identifier in allSuits, then hiddenSuits; else the first of allSuits.
  /// Null only when the catalogue is empty.
  const SuitInfo* GetSuit(int id) const;
  /// Identifiers of allSuits in array order.
  std::vector<int> AllIDs() const;
  /// Ascending by identifier.
  static std::vector<SuitInfo> Sort(const std::vector<SuitInfo>& suits);
  std::vector<SuitInfo> SortedSuits() const { return Sort(allSuits); }
  /// Entries of allSuits that are owned, in array order.
  std::vector<SuitInfo> GetOwnedSuits() const;
  /// The owned suits sorted, then the others sorted.
  std::vector<SuitInfo> OwnedSortedSuits() const;
  /// One entry of allSuits, each equally likely; none when the catalogue is empty.
  std::optional<SuitInfo> RandomSuit() const;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
  /// The regular suits that are (or are not) owned, in array order.
  std::vector<SuitInfo> SuitsOwned(bool owned) const;
};

TB_CATALOGUE_ROW(SuitManager::SuitInfo);
