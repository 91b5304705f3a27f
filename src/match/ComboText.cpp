#include "match/ComboText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(ComboText);

void ComboText::Start() {
  if (!text) text = GetComponent<eng::Text>();
  if (timer <= 0) SetEnabled(false);  // a count that arrived before the first frame keeps flashing
}

void ComboText::ChangeComboNumber(int n) {
  ShowNumber(n);
  timer = colourFadeTime;
  SetEnabled(true);
}

void ComboText::ResetComboNumber(int n) { ShowNumber(n); }

// The counter resets the count every frame without a combo: the label is written only when it changes.
void ComboText::ShowNumber(int n) {
  if (!text) {
    text = GetComponent<eng::Text>();
    shownNumber = -1;
  }
  if (!text || n == shownNumber) return;
  text->text = comboText + std::to_string(n);
  shownNumber = n;
}

void ComboText::Update() {
  timer -= eng::Time::DeltaTime();
  if (timer <= 0) {
    timer = 0;
    SetEnabled(false);
  }
  ShowFlash(colourFadeTime > 0 ? timer / colourFadeTime : 0);
}

void ComboText::ShowFlash(float strength) {
  float scale = eng::Lerp(1, maxScale, strength);
  transform().SetLocalScale({scale, scale, scale});
  float fade = eng::Lerp(1, 0, strength);
  if (text) text->color = {1, fade, fade, 1};
}

void ComboText::Reflect(eng::Fields& f) {
  f("comboText", comboText);
  f("colourFadeTime", colourFadeTime).Unit("s").AtLeast(0);
  f("maxScale", maxScale).Unit("factor").AtLeast(0);
  f.State("timer", timer);
  f.State("shownNumber", shownNumber);
}
