#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class SpriteRenderer;

/// Plays its frames on its object's sprite renderer in a loop, on game time.
class Animator : public Component {
  TB_COMPONENT(Animator)
 public:
  std::vector<SpriteRef> textures;
  float frameRate = 60;  ///< frames per second

  void Start() override;
  void Update() override;
  void Reflect(Fields& f) override;

 protected:
  /// Called each time a pass of the frames completes; the base loops.
  virtual void OnAnimationFinished();

  float animSequenceLength = 0;  ///< seconds one pass lasts
  float animTimer = 0;           ///< seconds into the current pass

 private:
  Ref<SpriteRenderer> sr;
};

}  // namespace eng
