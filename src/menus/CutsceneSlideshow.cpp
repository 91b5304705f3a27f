/*
 * Keeps captions in step with the base slideshow and loads the following scene at the end.
 * SlideshowFinished sets a flag besides the base's own work. A NextSlide call that finds the flag
 * set leaves for finishedLevelName instead of fading.
 */
#include "menus/CutsceneSlideshow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(CutsceneSlideshow);

void CutsceneSlideshow::Start() {
  if (texts.size() < slides.size())
    eng::LogWarning("CutsceneSlideshow on \"" + gameObject().name + "\" has fewer captions than slides");
  Slideshow::Start();
  ShowCaption(0);
}

void CutsceneSlideshow::ShowCaption(int slide) {
  if (!textbox) return;
  // With 3 captions, slide index 3 or above shows an empty caption instead of reading past the
  // end.
  textbox->text = slide >= 0 && slide < static_cast<int>(texts.size()) ? texts[slide] : std::string();
}

void CutsceneSlideshow::NextSlide() {
  if (finished) {
    CancelInvoke();
    eng::LoadScene(finishedLevelName);
    return;
  }
  BeginFade();
  ShowCaption(index);
}

void CutsceneSlideshow::SlideshowFinished() {
  finished = true;
  Slideshow::SlideshowFinished();
}

void CutsceneSlideshow::Reflect(eng::Fields& f) {
  Slideshow::Reflect(f);
  f("textbox", textbox);
  f("texts", texts);
  f("finishedLevelName", finishedLevelName);
  f.State("finished", finished);
}
