/*
 * Cross-fades through a list of pictures using two stacked images. Each round runs from
 * TransitionOver, which sets up the pair and may schedule NextSlide, through BeginFade to Update,
 * which lowers the top image's alpha and ends in TransitionOver again. The component is enabled
 * only during a fade.
 */
#include "menus/Slideshow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

TB_REGISTER_COMPONENT(Slideshow);

void Slideshow::Start() {
  if (slides.empty() || !topImage || !bottomImage) {
    eng::LogError("Slideshow on \"" + gameObject().name + "\" needs slides and both images; it stays still");
    SetEnabled(false);
    return;
  }
  TransitionOver();
}

// A tap while a slide waits takes the place of the automatic advance.
void Slideshow::NextSlide() { BeginFade(); }

void Slideshow::BeginFade() {
  // Drops the pending automatic advance, which would otherwise restart the fade after a tap.
  CancelInvoke();
  timer = transitionTime;
  SetEnabled(true);
}

void Slideshow::Update() {
  if (timer < 0) return;
  timer -= eng::Time::DeltaTime();
  if (timer < 0) {
    TransitionOver();
    return;
  }
  eng::Color shown = topImage->color;
  // With 3 seconds in all and 1.5 left the alpha is 0.5; a zero transition time must not be
  // divided by.
  shown.a = transitionTime > 0 ? eng::Clamp01(timer / transitionTime) : 0;
  topImage->color = shown;
}

void Slideshow::TransitionOver() {
  SetEnabled(false);
  int n = SlideCount();
  if (n == 0 || !topImage || !bottomImage) return;
  // The top takes the picture the bottom was just showing and turns opaque again, so the swap is
  // not seen. With three slides the pairs are 0 and 1, 1 and 2, 2 and 0.
  topImage->sprite = slides[index % n];
  bottomImage->sprite = slides[(index + 1) % n];
  topImage->color = bottomImage->color = eng::Color{1, 1, 1, 1};
  index += 1;
  if (index >= n) SlideshowFinished();
  if (autoAdvance) Invoke([this] { NextSlide(); }, autoPauseTime);
}

// Takes one full round off the index, so 3 of 3 becomes 0 and the count stays bounded.
void Slideshow::SlideshowFinished() { index -= SlideCount(); }

void Slideshow::Reflect(eng::Fields& f) {
  f("topImage", topImage);
  f("bottomImage", bottomImage);
  f("slides", slides);
  f("transitionTime", transitionTime);
  f("auto", autoAdvance);
  f("autoPauseTime", autoPauseTime);
  f.State("timer", timer);
  f.State("index", index);
  f.Action("NextSlide", &Slideshow::NextSlide);
}
