#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/ProgressBar.h"
#include "fighter/CameraShake.h"
#include "fighter/DamageMultiplier.h"
#include "fighter/DefenceMultiplier.h"
#include "fighter/SpeedMultiplier.h"

namespace eng {
class CapsuleCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class WeaponRig;
struct WeaponHit;

/// The fighter: one rigid body with a capsule, steered by the intent its controller writes.
/// Each physics step turns the intent into a torque, a lean-driven sideways push, a fading jump
/// push and clamps; a low centre of mass and active self-righting keep it standing. It also
/// keeps its health, one state (fighting, hurt, invincible or stunned) with the time left in it,
/// and its three buff lists.
/// It calls nothing above it: the match and the perks listen to its signals.
class Ninja : public eng::Component {
  TB_COMPONENT(Ninja)
 public:
  enum class MoveState { none = 0, turnLeft = 1, turnRight = 2, jump = 3 };
  /// Every state but fighting ends when its time runs out. A stun opens frozen and
  /// untouchable (stunOpening, its first stunInvincibleTime seconds), then hangs where it is and
  /// can be hit (stunned); its timer counts the whole stun down.
  enum class State { fighting, hurt, invincible, stunOpening, stunned };

  /// Tells a stun bar how much of the stun is left.
  class StunProgressGetter : public eng::Object, public eng::ProgressBar::IProgressionable {
   public:
    explicit StunProgressGetter(const Ninja& ninja) : ninja_(ninja) {}
    float Percentage() const override;

   private:
    const Ninja& ninja_;
  };

  /// A hit left the fighter alive and hurt (after the damage was taken).
  eng::Signal<> hurt;
  /// Health reached 0 and no fighter switch took over: the fight is lost.
  eng::Signal<> died;
  /// Every frame tick: health as a fraction of startingHealth, for the health bar.
  eng::Signal<float> healthUpdated;
  /// A take-off from the ground began (the steps of one take-off count once).
  eng::Signal<> jumped;
  /// A ground contact began after a physics step without one.
  eng::Signal<> landed;
  /// Something of this fighter's (a boss move, its switch) asks the match's camera for a shake.
  eng::Signal<const CameraShake&> shakeRequested;
  /// A summoned fighter (a shadow) came into the fight on this fighter's side; the match keeps
  /// it in view and hears its hits.
  eng::Signal<Ninja&> summoned;
  /// A piece of this fighter's struck the opponent: one on its rig or one it launched, so a
  /// projectile's hit is answered like a blade's. Sent before anything else happens to the
  /// struck fighter: the match counts the combo, shakes the camera and slows time here, then
  /// the piece shows the cut and deals damage.
  eng::Signal<const WeaponHit&> landedHit;

  eng::Ref<eng::GameObject> weaponData;  ///< the weapon rig object, set at spawn
  eng::Ref<eng::GameObject> otherNinja;  ///< the opponent's object, set at spawn
  std::vector<eng::SpriteRef> bodyTex;   ///< frames of the body animation loop
  eng::SpriteRef hurt1Tex;               ///< the two images of the hurt flash
  eng::SpriteRef hurt2Tex;
  float animFrameRate = 60;        ///< body animation, frames/s
  float hurtFlashRate = 10;        ///< hurt image changes, 1/s
  float invincibleFlashRate = 15;  ///< invincibility blinks, 1/s
  float strength = 35;             ///< turning torque, N m
  float wallStrengthBoost = 2;     ///< torque factor while a weapon piece touches a wall
  /// Where the centre of mass sits, in radii of the capsule's cap: 0 at the centre of the lower
  /// cap, 1 at the capsule's bottom, above 1 below the capsule (firmer self-righting).
  float stability = 1;
  float jumpTime = 0.5f;        ///< how long a held jump keeps pushing, s
  float originalTopSpeed = 25;  ///< horizontal speed limit before speed buffs, m/s
  float agility = 107;          ///< sideways force at full lean, N
  float jumpForce = 80;         ///< upward push of a jump, fading over jumpTime, N
  float flipTime = 0.0001f;   ///< time per unit of horizontal scale as facing changes (a full change spans about 2), s
  float flipDistance = 0;     ///< closer to the opponent than this a settled fighter keeps its facing, m
  float minFlipScale = 0.1f;  ///< smallest horizontal scale magnitude during a facing change, fraction
  float startingHealth = 99.99f;             ///< full health, HP; the match sets it from the game state
  float hurtTime = 0.5f;                     ///< time frozen after a hit, s
  float hurtJumpImpulse = 9;                 ///< upward kick when the hurt state and the stun end, and at death, N s
  float invincibleTime = 1;                  ///< invincibility after a hurt state or a stun, s
  float stunInvincibleTime = 0.2f;           ///< the frozen phase that opens a stun, s
  std::string groundTag = "Ground";          ///< the tag of what the fighter stands on
  float maxYVelocity = 15;                   ///< upward speed limit, m/s
  float maxAngularVelocity = 720;            ///< spin limit, degrees/s
  eng::Ref<eng::ParticleSystem> dustClouds;  ///< emits while the fighter touches the ground
  eng::TemplateRef stunParticles;            ///< emitter shown above a stunned fighter
  eng::TemplateRef stunDisplay;              ///< the stun bar, a StunDisplay
  eng::Ref<eng::Rigidbody2D> rb2d;           ///< the fighter's body; Start requires it
  eng::Ref<Ninja> otherNinjaScript;
  eng::Ref<WeaponRig> weaponDataScript;  ///< the rig on weaponData
  std::vector<DamageMultiplier> damageMultipliers;
  MoveState moveState = MoveState::none;  ///< the intent, written by the controller each frame

  bool TouchingGround() const { return touchingGround; }
  float Health() const { return health; }
  void SetHealth(float value) { health = value; }
  bool Frozen() const { return state == State::hurt; }
  bool FrozenOrInvincible() const { return state == State::hurt || state == State::invincible; }

  /// The clockwise lean of a rotation in [0, 360) degrees: in [-180, 180), upright 0, leaning
  /// right positive.
  static float ConvertToWorkingAngle(float originalAngle);
  void Turn(float turnModifier);
  void Jump();
  void NotJumping() { jumpTimer = 0; }
  virtual void Flip();

  void TakeDamage(float damage);
  void Stun(float time);
  /// Heals up to startingHealth.
  virtual void AddHealth(float addedHealth);
  bool AddDamageMultiplier(const DamageMultiplier& dm);
  void RemoveDamageMultiplier(char16_t id);
  bool AddDefenceMultiplier(const DefenceMultiplier& dm);
  void RemoveDefenceMultiplier(char16_t id);
  bool AddSpeedMultiplier(const SpeedMultiplier& sm);
  void RemoveSpeedMultiplier(char16_t id);
  float TopSpeed() const { return topSpeed; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionStay(const eng::Collision& collision) override;
  void OnTriggerExit(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 protected:
  void BeginInvincible();
  virtual void EndHurt();
  virtual void Die();
  /// Out of the fight: the rig passes through the opponent, the perks and the controller stop,
  /// and a running stun ends so the body falls.
  void StopFighting();
  /// The perks go and the rig comes off its hinge with an upward kick.
  void DropWeapon();
  void Animate();

  eng::Ref<eng::SpriteRenderer> spriteRenderer;

 private:
  // Movement.
  void SetCentreOfMass();
  float GetVelocityModifier() const;
  void MoveHorizontally();
  void FollowGroundContact();
  void ClampYVelocity();
  void ClampAngularVelocity();
  void RightItself();
  void ChooseAngularDrag();
  void Act();
  bool WeaponTouchingWall() const;
  // Health and the states.
  void UpdateState();
  void Enter(State next, float seconds);
  bool Stunned() const { return state == State::stunOpening || state == State::stunned; }
  void BeginHurt();
  void HurtStep();
  void InvincibleStep();
  void EndInvincible();
  void StunOpeningStep();
  void BeginStunned();
  void StunnedStep();
  void EndStunned();
  void EndStunEarly();
  /// Kinematic, at rest, colliders off: how a fighter hangs while frozen.
  void Freeze();
  void ShowHurt1();
  void ShowHurt2();
  void ShowBody(bool shown);
  void RecomputeTopSpeed();

  eng::Ref<eng::CapsuleCollider2D> cc2d;
  float jumpTimer = 0;  // seconds left of the held-jump push
  bool touchingGround = false;
  bool touchingGroundTrigger = false;
  bool wasTouchingGround = false;   // touchingGround one physics step earlier
  bool takingOff = false;           // a take-off ran and the ground has not yet been left
  float topSpeed = 25;              // m/s, originalTopSpeed times the speed buffs
  float flipInterpolationRate = 0;  // horizontal scale units per second
  bool seen = true;                 // false in a simulated match: no body animation, no flashes
  float animTimer = 0;              // seconds into the body animation loop
  float animSequenceLength = 0;     // seconds one loop lasts
  float health = 99.99f;
  State state = State::fighting;
  float stateTimer = 0;  // seconds left in the state
  float stunTime = 0;    // seconds the running stun lasts in all, for its bar
  eng::Ref<eng::GameObject> currentStunEmitter;
  std::vector<DefenceMultiplier> defenceMultipliers;
  std::vector<SpeedMultiplier> speedMultipliers;
  float idleAngularDrag = 10;    // 1/s, braking drag while no turn is asked or the spin opposes it
  float idleTime = 1;            // seconds without input before the fighter rights itself
  float initialAngularDrag = 0;  // 1/s, the body's drag as the template sets it
  float idleTimer = 0;           // seconds without input
  std::unique_ptr<StunProgressGetter> stunProgress;
};
