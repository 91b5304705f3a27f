/*
 * Scales its object by the game time gathered in timer and destroys the object once expandTime is
 * reached.
 */
#include "weapons/Shockwave.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(Shockwave);

void Shockwave::Start() { SetScale(initialScale); }

void Shockwave::Update() {
  timer += eng::Time::DeltaTime();
  // Halfway through, alpha is 0.5 and its square 0.25, so the defaults give 0.01 + 7.49 * 0.25,
  // about 1.88, a quarter of the growth.
  SetScale(Interpolate(initialScale, finalScale, timer / expandTime));
  if (timer >= expandTime) eng::Destroy(&gameObject());
}

float Shockwave::Interpolate(float a, float b, float alpha) { return a + (b - a) * eng::Clamp01(alpha * alpha); }

void Shockwave::SetScale(float s) { transform().SetLocalScale({s, s, s}); }

void Shockwave::Reflect(eng::Fields& f) {
  f("initialScale", initialScale).Unit("factor").AtLeast(0);
  f("finalScale", finalScale).Unit("factor").AtLeast(0);
  f("expandTime", expandTime).Unit("s").AtLeast(0);
  f.State("timer", timer);
}
