#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Math.h"
#include "fighter/Ninja.h"

/// A summoned fighter on its summoner's side. Its pieces hit only its target; it leaves when its
/// target is gone, and at death it fades out and vanishes without ending the match.
class ShadowNinja : public Ninja {
  TB_COMPONENT(ShadowNinja)
 public:
  float deadTime = 1;  ///< fading after death, s

  /// Clones a shadow from the template, unrotated at that position, to fight the summoner's
  /// opponent; the summoner's rig passes through it. Null when the template holds no shadow.
  static ShadowNinja* Summon(const eng::TemplateRef& shadow, eng::Vec2 position, Ninja& summoner);

  bool Dead() const { return dead; }
  Ninja* Summoner() const { return summoner.Get(); }

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Die() override;

 private:
  void Fade();

  bool dead = false;
  float timeBeforeDead = 2;  // seconds of fading left
  eng::Ref<Ninja> summoner;
};
