#pragma once
#include <string>
#include <vector>

#include "menus/Slideshow.h"

namespace eng {
class Text;
}

/// A story told as a slideshow with one caption per slide; after the last slide it loads the
/// scene that follows (by default the level briefing).
class CutsceneSlideshow : public Slideshow {
  TB_COMPONENT(CutsceneSlideshow)
 public:
  eng::Ref<eng::Text> textbox;
  std::vector<std::string> texts;  ///< one caption per slide
  std::string finishedLevelName = "LevelMenu";

  void NextSlide() override;

  void Start() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void SlideshowFinished() override;

 private:
  void ShowCaption(int slide);
  bool finished = false;
};
