/*
 * Slides a strip of chapter pages sideways and switches it between two rows by its height. Start
 * takes page and row from the save and puts the strip in place at once. A change of page saves the
 * new index and enables the component; Update then moves x towards that page and disables the
 * component on arrival. A change of row jumps there without a slide.
 */
#include "menus/LevelSelectNavigator.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(LevelSelectNavigator);

eng::RectTransform* LevelSelectNavigator::Rect() const { return GetComponent<eng::RectTransform>(); }

void LevelSelectNavigator::Start() {
  SetEnabled(false);
  const SaveGame& save = eng::Service<SaveGame>::Get();
  hardcore = save.hardcore && save.HardcoreUnlocked();  // no row without its toggle
  currentChapter = save.chapterNumber;
  // Lowers maxChapter itself, so the range check below and the wrap-around in both directions work
  // with the shorter list.
  if (save.currentLevel < eclipseLevel) maxChapter = noEclipseMaxChapter;
  // A page kept from a longer list (the last chapter) falls back inside the pages there are.
  if (currentChapter < 0 || currentChapter > maxChapter) currentChapter = 0;
  if (eng::RectTransform* rect = Rect())
    rect->anchoredPosition = {-width * static_cast<float>(currentChapter), hardcore ? hardcorePos : normalHeight};
  if (hardcoreText) hardcoreText->text = hardcore ? normalString : hardcoreString;
  if (!save.HardcoreUnlocked() && hardcoreButton) eng::Destroy(hardcoreButton.Get());
}

void LevelSelectNavigator::IncreaseChapter() {
  ++currentChapter;
  // Past the last page it wraps to the first: with maxChapter 3, index 4 becomes 0.
  if (currentChapter > maxChapter) currentChapter -= maxChapter + 1;
  StartSlide();
}

void LevelSelectNavigator::DecreaseChapter() {
  --currentChapter;
  // Before the first page it wraps to the last: with maxChapter 3, index -1 becomes 3.
  if (currentChapter < 0) currentChapter += maxChapter + 1;
  StartSlide();
}

void LevelSelectNavigator::StartSlide() {
  // The new index is saved before the strip arrives, so a screen left in mid-slide still opens on
  // the page chosen.
  SetEnabled(true);
  UpdateSave();
}

void LevelSelectNavigator::Update() {
  eng::RectTransform* rect = Rect();
  if (!rect) {
    SetEnabled(false);
    return;
  }
  // Pages lie to the right of one another, so the strip moves left: page 2 at width 1920 needs x =
  // -3840.
  const float target = -width * static_cast<float>(currentChapter);
  const float step = speed * eng::Time::DeltaTime();
  float& x = rect->anchoredPosition.x;
  // Within one step of the target it snaps, since a full step could overshoot and swing back and
  // forth. At 15360 units per second and 60 frames per second a step is 256, so one page of 1920
  // takes 8 frames, the last one a snap.
  if (std::fabs(target - x) <= step) {
    x = target;
    SetEnabled(false);
  } else {
    x += target > x ? step : -step;
  }
}

void LevelSelectNavigator::Hardcore() {
  // Position and label are chosen from the old value of hardcore, so the flag may flip only after
  // both. The label names the row the toggle leads to, not the one showing.
  if (eng::RectTransform* rect = Rect()) rect->anchoredPosition.y = hardcore ? normalHeight : hardcorePos;
  if (hardcoreText) hardcoreText->text = hardcore ? hardcoreString : normalString;
  hardcore = !hardcore;
  UpdateSave();
}

// The chapter is kept only for this run; SaveExt stores the row.
void LevelSelectNavigator::UpdateSave() {
  SaveGame& save = eng::Service<SaveGame>::Get();
  save.chapterNumber = currentChapter;
  save.hardcore = hardcore;
  save.SaveExt();
}

void LevelSelectNavigator::Reflect(eng::Fields& f) {
  f("hardcoreText", hardcoreText);
  f("hardcoreButton", hardcoreButton);
  f("normalString", normalString);
  f("hardcoreString", hardcoreString);
  f("width", width);
  f("speed", speed);
  f("normalHeight", normalHeight);
  f("hardcorePos", hardcorePos);
  f("maxChapter", maxChapter);
  f("noEclipseMaxChapter", noEclipseMaxChapter);
  f("eclipseLevel", eclipseLevel);
  f.State("currentChapter", currentChapter);
  f.State("hardcore", hardcore);
  f.Action("IncreaseChapter", &LevelSelectNavigator::IncreaseChapter);
  f.Action("DecreaseChapter", &LevelSelectNavigator::DecreaseChapter);
  f.Action("Hardcore", &LevelSelectNavigator::Hardcore);
}
