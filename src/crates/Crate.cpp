#include "crates/Crate.h"

#include "crates/Parachute.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

TB_REGISTER_COMPONENT(Crate);

// Framed once: the tick stops as soon as the crate is low enough.
void Crate::Update() {
  if (transform().Position().y > cameraFocusHeight) return;
  trackRequested.Emit(gameObject());
  SetEnabled(false);
}

// Contacts while the parachute still folds repeat all of this; a second release is harmless.
void Crate::OnCollisionEnter(const eng::Collision&) {
  if (!parachute) return;
  parachute->Fold();
  if (parachuteFold) parachuteFold->Play();
  Invoke([this] { RemoveFromCameraFocus(); }, removeFromCameraFocusTime);
}

void Crate::RemoveFromCameraFocus() { untrackRequested.Emit(gameObject()); }

void Crate::Reflect(eng::Fields& f) {
  f("parachute", parachute);
  f("cameraFocusHeight", cameraFocusHeight);
  f("removeFromCameraFocusTime", removeFromCameraFocusTime);
  f("parachuteFold", parachuteFold);
}
