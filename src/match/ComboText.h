#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// A player's combo count on the HUD. A new count flashes the label red and large, and it
/// returns to white and normal size over colourFadeTime.
class ComboText : public eng::Component {
  TB_COMPONENT(ComboText)
 public:
  std::string comboText = "Combo ";
  float colourFadeTime = 0.25f;  ///< how long the flash takes to fade, s of game time
  float maxScale = 1.25f;        ///< scale at the start of a flash, factor

  void ChangeComboNumber(int n);
  void ResetComboNumber(int n);

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ShowNumber(int n);
  void ShowFlash(float strength);

  eng::Ref<eng::Text> text;
  float timer = 0;
  int shownNumber = -1;  // the count the label reads; -1 before the first
};
