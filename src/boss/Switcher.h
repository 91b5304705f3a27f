#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "fighter/FighterSwitch.h"

namespace eng {
class GameObject;
}
class Ninja;

/// Replaces a fallen fighter by another one in mid-fight: the newcomer takes the fallen one's
/// place in the match, both hang frozen while the newcomer's health bar fills, then the newcomer
/// is let go and the fallen fighter is removed. A fighter that carries one does not end the fight
/// when it dies.
class Switcher : public FighterSwitch {
  TB_COMPONENT(Switcher)
 public:
  float healthPercentage = 1;         ///< newcomer's starting health per unit of the fallen one's
  eng::TemplateRef ninjaToSpawn;      ///< the replacement fighter
  eng::TemplateRef transitionEffect;  ///< shown on the fallen fighter during the switch
  eng::TemplateRef finishedEffect;    ///< shown on the newcomer when it is let go
  float transitionTime = 5;           ///< seconds of the health fill

  void Begin(Ninja& originalNinja) override;
  virtual void Begin(Ninja& originalNinja, eng::Vec3 position, float rotation);
  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

  Ninja* NewNinja() const { return newNinja.Get(); }

 protected:
  /// The two-argument Begin with the replacement placed where its template stands.
  void BeginWhereTemplateStands(Ninja& originalNinja);
  virtual void Finish();
  /// The health fill; true once the newcomer has been let go.
  bool FillHealth();

  eng::Ref<Ninja> newNinja;
  eng::Ref<eng::GameObject> transitionEffectInstance;

 private:
  void SwapIn(Ninja& originalNinja, eng::GameObject* spawned);
  static void DisableNinja(Ninja& ninja);
  static void EnableNinja(Ninja& ninja);
  static void SetNinjaOn(Ninja& ninja, bool on);
  void PassOnMatchDamage(const Ninja& originalNinja);

  float newHealth = 0;
  float timer = 0;
};
