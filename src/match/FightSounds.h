#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}
class Countdown;
class Ninja;
class Weapon;
struct WeaponHit;

/// Plays the sounds of a fight that its parts do not play themselves: the countdown beats and its
/// message, jumps, landings, swings (louder when faster), blades crossing, heavy hits (on top of
/// the rig's own hit sound), deaths and the result banner. It only listens: to the countdown, to
/// the match, and to every fighter the match links and that fighter's weapon pieces.
/// Its first frame must come after the match's (place it after the match in the scene), so that
/// a hit reaches it after the match has put the combo factor in place.
class FightSounds : public eng::Component {
  TB_COMPONENT(FightSounds)
 public:
  enum class Cue { countdownBeep, fight, jump, land, swing, clash, heavyHit, death, banner };
  static constexpr int CUE_COUNT = 9;

  eng::Ref<Countdown> countdown;
  /// One source per cue, by cue; data names them as the cues. An unset source leaves its cue silent.
  std::array<eng::Ref<eng::AudioSource>, CUE_COUNT> sources;
  float heavyHitDamage = 10;  ///< damage a hit deals (with the attacker's factors) to sound heavy, HP
  float swingFullSpeed = 22;  ///< speed from which a swing plays at its source's full volume, m/s
  float softestSwing = 0.5f;  ///< volume of a swing just past its piece's swing speed, fraction
  float repeatTime = 0.1f;    ///< time in which a cue does not start again, s of real time

  /// How often a cue has started (a headless run has no sound device to ask).
  int Plays(Cue cue) const { return plays[Index(cue)]; }
  /// Connects to a fighter and its weapon pieces, once per fighter.
  void Listen(Ninja& fighter);

  void Awake() override;
  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  static constexpr int Index(Cue cue) { return static_cast<int>(cue); }
  static bool Fighting(const Ninja& fighter);
  void ListenTo(Weapon& piece, Ninja& fighter);
  void OnCountdownShown(const std::string& text);
  void OnHit(const WeaponHit& hit);
  void OnSwung(const Weapon& piece, const Ninja& fighter, float speed);
  void Play(Cue cue, float volumeScale = 1);

  std::array<int, CUE_COUNT> plays{};
  std::array<double, CUE_COUNT> lastStart{};  // real seconds since start-up
  std::vector<eng::Ref<Ninja>> heard;
};
