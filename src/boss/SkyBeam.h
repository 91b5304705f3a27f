#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ninja;

/// A beam of light the boss drops on the opponent: it narrows to nothing where it stands and
/// then explodes there, whether or not the opponent is still under it.
class SkyBeam : public eng::Component {
  TB_COMPONENT(SkyBeam)
 public:
  eng::Ref<Ninja> ninja;       ///< the boss that summoned it
  float shrinkTime = 2;        ///< seconds from summoning to the explosion
  eng::TemplateRef explosion;  ///< a projectile that belongs to the boss

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void Explode();

  float timeLeft = 0;
};
