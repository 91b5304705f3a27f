#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

/// A crate that explodes: its first contact with anything lights the fuse, the crate flashes
/// faster and faster while it burns, and then it goes off with an explosion that hurts whoever
/// it touches.
class BombCrate : public eng::Component {
  TB_COMPONENT(BombCrate)
 public:
  static constexpr float HIT_PAUSE_TIME = 0.033333335f;  ///< s of hit pause as it goes off

  float fuseTime = 2.5f;       ///< s from lighting to detonation
  float minFrameRate = 2;      ///< flash toggles per second as the fuse is lit
  float maxFrameRate = 30;     ///< flash toggles per second as the fuse runs out
  eng::SpriteRef flashOffTex;  ///< the dark phase of the flashing
  eng::SpriteRef flashOnTex;   ///< the lit phase
  eng::TemplateRef explosion;  ///< an Explosion
  eng::TemplateRef shockwave;

  /// Lights the fuse unless it already burns.
  void LightFuse();
  bool Lit() const { return lit; }

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 private:
  /// Seconds between two flash toggles now: from 1 / minFrameRate at lighting to
  /// 1 / maxFrameRate at the end.
  float FlashInterval() const;
  void Flash();
  void Detonate();

  float timer = 0;      // s of fuse left
  float animTimer = 0;  // s since the last flash toggle
  bool flashOn = false;
  bool lit = false;
  eng::Ref<eng::SpriteRenderer> sr;
};
