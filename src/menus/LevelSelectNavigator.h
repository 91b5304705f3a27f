#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

/// Sits on the object that holds every chapter page of both rows (the normal levels, and the
/// hardcore chain above them) and slides it so that one page shows. The last chapter appears
/// once the boss level is near; the hardcore row once the campaign is cleared.
class LevelSelectNavigator : public eng::Component {
  TB_COMPONENT(LevelSelectNavigator)
 public:
  eng::Ref<eng::Text> hardcoreText;  ///< label of the mode toggle
  eng::Ref<eng::GameObject> hardcoreButton;
  std::string normalString = "Normal";
  std::string hardcoreString = "Hardcore";
  float width = 1920;           ///< layout units between two chapter pages
  float speed = 15360;          ///< layout units per second of the slide
  float normalHeight = 0;       ///< y of the object while the normal row shows
  float hardcorePos = 1440;     ///< y of the object while the hardcore row shows
  int maxChapter = 3;           ///< highest page index
  int noEclipseMaxChapter = 2;  ///< highest page index before the boss level is near
  int eclipseLevel = 45;        ///< levels to clear before the last chapter shows

  int CurrentChapter() const { return currentChapter; }

  void IncreaseChapter();
  void DecreaseChapter();
  void Hardcore();
  void UpdateSave();

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  eng::RectTransform* Rect() const;
  void StartSlide();

  int currentChapter = 0;
  bool hardcore = false;
};
