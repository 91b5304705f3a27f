#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

/// Plays its frames on its object's sprite renderer in a loop, on game time.
class Animator : public eng::Component {
  TB_COMPONENT(Animator)
 public:
  std::vector<eng::SpriteRef> textures;
  float frameRate = 60;

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  /// Called each time a pass of the frames completes; the base loops.
  virtual void OnAnimationFinished();

  float animSequenceLength = 0;
  float animTimer = 0;

 private:
  eng::Ref<eng::SpriteRenderer> sr;
};
