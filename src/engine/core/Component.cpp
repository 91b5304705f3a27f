/*
 * Passes a component's state changes on to its object, its scene and the scheduler. Finding a hook
 * unused or flipping the enabled flag makes the scene retick the component. Timed calls are queued
 * under the component itself, so one call can cancel them together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::Unseen(Hook hook) {
  if (Seen()) return false;
  Unused(hook);
  return true;
}

void Component::Unused(Hook hook) {
  const auto bit = static_cast<uint16_t>(hook);
  // Nothing here clears a bit once set, so the recount and retick run at most once per hook.
  if (unusedHooks_ & bit) return;
  unusedHooks_ |= bit;
  if (!owner_) return;
  owner_->RecountHooks();
  owner_->scene().Retick(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyPending_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) owner_->scene().NoteStartsMayBeDue();
  owner_->RefreshActivation(false);
  owner_->scene().Retick(*this);
}

void Component::Invoke(std::function<void()> fn, float delay, TimeBase base) {
  Service<Scheduler>::Get().Add(*this, std::move(fn), delay, 0, base);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float interval, TimeBase base) {
  // Invoke passes 0 for a call that runs once, so an interval of 0 or less is raised to 0.0001 s
  // to keep this one repeating.
  Service<Scheduler>::Get().Add(*this, std::move(fn), delay, interval > 0 ? interval : 1e-4f, base);
}

void Component::CancelInvoke() { Service<Scheduler>::Get().CancelAll(*this); }

bool Component::IsInvoking() const { return Service<Scheduler>::Get().HasAny(*this); }

}  // namespace eng
