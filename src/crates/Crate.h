#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "fighter/CameraShake.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng
class Parachute;

/// A power-up crate: it floats down under its parachute, joins the camera framing once it is
/// low enough, folds the parachute at its first contact and leaves the framing a while later.
/// Its payload (a buff, a heal or a bomb) sits beside it on the same object. Crates cannot
/// reach the match, so they ask for framing, shakes and hit pauses through signals.
class Crate : public eng::Component {
  TB_COMPONENT(Crate)
 public:
  /// A buff or heal taken.
  static constexpr CameraShake PICKUP_SHAKE{1, 1, 20, 0.15f, 0.1f};
  /// A bomb going off.
  static constexpr CameraShake BOMB_SHAKE{2, 2, 80, 0.25f, 0.1f};

  /// The object should be kept in view (this crate, or its bomb's explosion).
  eng::Signal<eng::GameObject&> trackRequested;
  /// The object no longer needs to be kept in view.
  eng::Signal<eng::GameObject&> untrackRequested;
  eng::Signal<const CameraShake&> shakeRequested;
  /// A hit pause of that many seconds.
  eng::Signal<float> timePauseRequested;

  eng::Ref<Parachute> parachute;             ///< the child it hangs from; gone once folded away
  float cameraFocusHeight = 24;              ///< m; at or below it the falling crate is framed
  float removeFromCameraFocusTime = 2.5f;    ///< s of game time from the landing to leaving the framing
  eng::Ref<eng::AudioSource> parachuteFold;  ///< played as the parachute folds

  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 private:
  void RemoveFromCameraFocus();
};
