#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "menus/CardDisplay.h"
#include "progression/SuitManager.h"

class SuitDisplayManager;

/// One card of the wardrobe grid: the suit's picture and name; a suit not owned shows its
/// silhouette under a padlock.
class SuitDisplay : public CardDisplay {
  TB_COMPONENT(SuitDisplay)
 public:
  SuitManager::SuitInfo info;
  eng::Ref<SuitDisplayManager> manager;
  std::string howToGet = "Reward boxes";  ///< the way to a suit not owned: every one comes in boxes

  void SetSuit(const SuitManager::SuitInfo& suit);

  void Reflect(eng::Fields& f) override;

 protected:
  void Picked() override;
};
