/*
 * Moves the object in straight lines between random offsets until a timer runs out, then puts it
 * back at its parent's origin. Shake only merges values into the shared state; Update does the
 * moving.
 */
#include "match/Shaker.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

TB_REGISTER_COMPONENT(Shaker);

void Shaker::Shake(float newX, float newY, float newSpeed, float duration, float newEaseOutTime) {
  speed = std::max(newSpeed, speed);
  x = std::max(newX, x);
  y = std::max(newY, y);
  // The smallest ease-out wins, so the shortest fade is kept; the idle value is the largest float,
  // so the first shake's own time replaces it.
  easeOutTime = std::min(newEaseOutTime, easeOutTime);
  shakeTimer = std::max(shakeTimer, duration);
}

void Shaker::Update() { ExecuteShake(); }

void Shaker::ExecuteShake() {
  if (shakeTimer > 0) {
    shakeTimer -= eng::Time::DeltaTime();
    MoveTowardsNextLocation();
  } else {
    Reset();
  }
}

void Shaker::MoveTowardsNextLocation() {
  eng::Vec2 offset = transform().LocalPosition().XY();
  eng::Vec2 toNext = nextLocation - offset;
  float distance = toNext.Length();
  float step = speed * eng::Time::DeltaTime();
  // A zero distance must not reach the division. It occurs on a shake's first frame, when offset
  // and target are both zero, and the other branch then draws the first target. At speed 60 and a
  // 1/60 s frame the step is 1 m, so a target 4 m away is approached by a quarter.
  if (distance > 0 && step / distance < 1) {
    eng::Vec2 moved = offset + toNext * (step / distance);
    moved *= std::min(shakeTimer, easeOutTime) / easeOutTime;
    transform().SetLocalPosition({moved.x, moved.y, 0});
  } else {
    transform().SetLocalPosition({nextLocation.x, nextLocation.y, 0});
    nextLocation = {eng::Random::Range(-x, x), eng::Random::Range(-y, y)};
  }
}

void Shaker::Reset() {
  // Shake merges with max, so without this clearing a weak shake would inherit the strength of an
  // earlier one.
  x = y = speed = shakeTimer = 0;
  nextLocation = {};
  easeOutTime = std::numeric_limits<float>::max();
  transform().SetLocalPosition({0, 0, 0});
}

void Shaker::Reflect(eng::Fields& f) {
  f.State("speed", speed);
  f.State("shakeTimer", shakeTimer);
  f.State("x", x);
  f.State("y", y);
  f.State("nextLocation", nextLocation);
  f.State("easeOutTime", easeOutTime);
  f.Action("WeaponShake", &Shaker::WeaponShake);
  f.Action("BombShake", &Shaker::BombShake);
  f.Action("CrateShake", &Shaker::CrateShake);
  f.Action("SwitchShake", &Shaker::SwitchShake);
  f.Action("SwitchShakeDuration", &Shaker::SwitchShakeDuration);
  f.Action("MiniBombShake", &Shaker::MiniBombShake);
  f.Action("PerkShake", &Shaker::PerkShake);
  f.Action("PerkShakeHeavy", &Shaker::PerkShakeHeavy);
}
