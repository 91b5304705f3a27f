#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

/// Pictures that cross-fade one into the next: the top image fades out over the bottom one,
/// which already shows the next slide. Advances by itself or on a tap, and loops for ever.
class Slideshow : public eng::Component {
  TB_COMPONENT(Slideshow)
 public:
  eng::Ref<eng::Image> topImage;
  eng::Ref<eng::Image> bottomImage;
  std::vector<eng::SpriteRef> slides;
  float transitionTime = 3;  ///< seconds of a cross-fade
  bool autoAdvance = true;   ///< advance by itself ("auto" in data)
  float autoPauseTime = 2;   ///< seconds a slide stays before advancing by itself

  /// Starts the cross-fade to the next slide.
  virtual void NextSlide();

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  /// Every slide has been shown once.
  virtual void SlideshowFinished();
  /// Starts the fade from the current slide to the next.
  void BeginFade();
  int SlideCount() const { return static_cast<int>(slides.size()); }

  int index = 0;  ///< slides shown so far

 private:
  void TransitionOver();
  float timer = 0;
};
