/*
 * Copies a bound source's value into the percentage on update and shows it as the object's x
 * scale. The source is held as a raw pointer beside its alive token; once the token expires, the
 * last value stays on show.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

TB_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetPercentage(float value) { percentage = Clamp01(value); }

void ProgressBar::Bind(IProgressionable& source) {
  const auto* object = dynamic_cast<const Object*>(&source);
  // A refused source leaves any earlier binding in place.
  if (!object) {
    LogError("ProgressBar on \"" + gameObject().name + "\": its source is not an engine object; not bound");
    return;
  }
  progressionable = &source;
  progressionableAlive = object->AliveToken();
}

void ProgressBar::ShowFill(Transform& fill, float fraction) {
  Vec3 scale = fill.LocalScale();
  // Writes only on a change, so a steady bar leaves its transform alone.
  if (scale.x != fraction) fill.SetLocalScale({fraction, scale.y, scale.z});
}

void ProgressBar::Update() {
  if (Unseen(Hook::update)) return;
  if (progressionable && !progressionableAlive.expired()) SetPercentage(progressionable->Percentage());
  ShowFill(transform(), percentage);
}

void ProgressBar::Reflect(Fields& f) { f.State("percentage", percentage); }

}  // namespace eng
