#include "boss/EclipseSwitcher.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(EclipseSwitcher);

namespace {
constexpr float SHRUNK_BOSS = 0.05f;      // the boss's scale until the switch is done
constexpr float MERGED_ECLIPSE = 0.375f;  // the eclipse's final scale per unit of the boss's
// The components that hold the eclipse to the camera; named as data names them, since they
// belong to the match.
constexpr const char* PINS[] = {"ConstantSize", "Parallax"};
}  // namespace

void EclipseSwitcher::Begin(Ninja& originalNinja) {
  BeginWhereTemplateStands(originalNinja);
  if (!newNinja) return;
  eclipseTimer = cameraZoomTime;
  eclipseObject = eng::Find(eclipseObjectName);
  bossFraming.Emit(true);
  originalPos = transform().Position();
  bossPos = newNinja->transform().Position();
  bossScale = newNinja->transform().LocalScale();
  if (eclipseObject) {
    Unpin(*eclipseObject);
    originalEclipsePos = eclipseObject->transform().Position();
    originalEclipseScale = eclipseObject->transform().LocalScale();
  }
  newNinja->transform().SetLocalScale({SHRUNK_BOSS, SHRUNK_BOSS, SHRUNK_BOSS});
}

void EclipseSwitcher::Unpin(eng::GameObject& object) const {
  for (const char* pin : PINS)
    if (const auto* type = eng::ComponentRegistry::Instance().Find(pin))
      if (eng::Component* component = eng::ComponentLookup::OnObject(object, *type)) eng::Destroy(component);
}

void EclipseSwitcher::Update() {
  eclipseTimer -= eng::Time::DeltaTime();
  if (eclipseTimer >= 0) return;
  if (eclipseTimer >= -mergeObjectsTime) {
    Merge();
    return;
  }
  if (!mergeEffectSpawned) {
    eng::Instantiate(mergeEffect, &gameObject());
    mergeEffectSpawned = true;
  }
  FillHealth();
}

// The fallen fighter and the eclipse slide to the boss's place; the eclipse shrinks on the way.
void EclipseSwitcher::Merge() {
  const float f = eng::Clamp01(1 - (eclipseTimer + mergeObjectsTime) / mergeObjectsTime);
  transform().SetPosition(eng::Lerp(originalPos, bossPos, f));
  if (!eclipseObject) return;
  eclipseObject->transform().SetPosition(eng::Lerp(originalEclipsePos, bossPos, f));
  eclipseObject->transform().SetLocalScale(eng::Lerp(originalEclipseScale, bossScale * MERGED_ECLIPSE, f));
}

// Full size before the base lets the boss go: colliders take their size when they are switched
// on, and a boss released small would stay a speck that sinks into the ground.
void EclipseSwitcher::Finish() {
  newNinja->transform().SetLocalScale({1, 1, 1});
  Switcher::Finish();
  bossFraming.Emit(false);
  if (eclipseObject) eng::Destroy(eclipseObject.Get());
}

void EclipseSwitcher::Reflect(eng::Fields& f) {
  Switcher::Reflect(f);
  f("eclipseObjectName", eclipseObjectName);
  f("cameraZoomTime", cameraZoomTime);
  f("mergeObjectsTime", mergeObjectsTime);
  f("mergeEffect", mergeEffect);
  f.State("eclipseTimer", eclipseTimer);
  f.State("eclipseObject", eclipseObject);
  f.State("mergeEffectSpawned", mergeEffectSpawned);
  f.State("originalPos", originalPos);
  f.State("originalEclipsePos", originalEclipsePos);
  f.State("originalEclipseScale", originalEclipseScale);
}
