#pragma once
#include <string>

#include "boss/Switcher.h"

/// The switch that brings in the boss: the camera takes its boss framing, the fallen fighter and
/// the eclipse in the sky are pulled to where the boss stands while the eclipse shrinks, a merge
/// effect plays, and only then does the boss's health fill.
class EclipseSwitcher : public Switcher {
  TB_COMPONENT(EclipseSwitcher)
 public:
  std::string eclipseObjectName = "EclipseBackground";
  float cameraZoomTime = 1;    ///< seconds of camera move before the merge
  float mergeObjectsTime = 2;  ///< seconds of the merge
  eng::TemplateRef mergeEffect;

  void Begin(Ninja& originalNinja) override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Finish() override;

 private:
  /// Frees the eclipse from the components that keep it in its place in the sky.
  void Unpin(eng::GameObject& object) const;
  void Merge();

  float eclipseTimer = 0;
  eng::Ref<eng::GameObject> eclipseObject;
  bool mergeEffectSpawned = false;
  eng::Vec3 originalPos;
  eng::Vec3 originalEclipsePos;
  eng::Vec3 originalEclipseScale;
  eng::Vec3 bossPos;    // where the boss's template stands
  eng::Vec3 bossScale;  // the boss template's local scale
};
