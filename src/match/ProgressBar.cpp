/*
 * Shows a fraction by scaling the bar's own transform along x. Update polls a living source every
 * frame, so a bound source overrides values given to SetPercentage.
 */
#include "match/ProgressBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

TB_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetPercentage(float value) { percentage = eng::Clamp01(value); }

void ProgressBar::Bind(IProgressionable& source) {
  // The source must also be an eng::Object, since its token tells Update whether the pointer may
  // still be used. A refused source leaves an earlier binding in place.
  const auto* object = dynamic_cast<const eng::Object*>(&source);
  if (!object) {
    eng::LogError("ProgressBar on \"" + gameObject().name + "\": its source is not an engine object; not bound");
    return;
  }
  progressionable = &source;
  progressionableAlive = object->AliveToken();
}

void ProgressBar::ShowFill(eng::Transform& fill, float fraction) {
  eng::Vec3 scale = fill.LocalScale();
  if (scale.x != fraction) fill.SetLocalScale({fraction, scale.y, scale.z});
}

void ProgressBar::Update() {
  // Once the source is gone the bar keeps its last percentage.
  if (progressionable && !progressionableAlive.expired()) SetPercentage(progressionable->Percentage());
  ShowFill(transform(), percentage);
}

void ProgressBar::Reflect(eng::Fields& f) { f.State("percentage", percentage); }
