#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SuitDisplay;
class SuitSidePanel;

/// The wardrobe's grid of suit cards: owned suits first, then the rest as black silhouettes.
/// In equip mode (`selection`) a tap equips the suit and saves it; otherwise it picks player 1's
/// or player 2's suit of the quick match, never the one the other player wears, and a first card
/// picks a random owned suit. Player 2's grid faces the other way.
class SuitDisplayManager : public eng::Component {
  TB_COMPONENT(SuitDisplayManager)
 public:
  eng::TemplateRef displayTemplate;  ///< one card, with a SuitDisplay
  bool p1 = true;                    ///< quick-match mode: picks player 1's suit, else player 2's
  bool selection = false;            ///< equip mode
  std::vector<eng::Ref<SuitDisplay>> displays;
  eng::Ref<SuitSidePanel> sidePanel;  ///< may be absent
  std::string randomName = "Random";  ///< the quick match's card of a random suit
  eng::SpriteRef randomPicture;

  /// A card was tapped and its suit is owned.
  void DisplaySelected(const SuitDisplay& display);

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  int SelectedId() const;
  void ShowSelection();
};
