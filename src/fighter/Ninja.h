#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "fighter/DamageMultiplier.h"
#include "fighter/DefenceMultiplier.h"
#include "fighter/SpeedMultiplier.h"
#include "match/ProgressBar.h"

namespace eng {
class CapsuleCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class ComboCounter;
class HealthBar;
class Shaker;
class TimeController;
class Weapon;
class WeaponData;
class WeaponPerk;

/// The fighter: one rigid body with a capsule, steered by the intent its controller writes.
/// Each physics step turns the intent into a torque, a lean-driven sideways push, a fading jump
/// push and clamps; a low centre of mass and active self-righting keep it standing. It also
/// keeps its health, the hurt, invincible and stun states and its three buff lists.
class Ninja : public eng::Component {
  TB_COMPONENT(Ninja)
 public:
  enum class MoveState { none = 0, turnLeft = 1, turnRight = 2, jump = 3 };

  /// Tells a stun bar how much of the stun is left.
  class StunProgressGetter : public eng::Object, public ProgressBar::IProgressionable {
   public:
    explicit StunProgressGetter(const Ninja& ninja) : ninja_(ninja) {}
    float Percentage() const override;

   private:
    const Ninja& ninja_;
  };

  eng::Ref<eng::GameObject> weaponData;
  eng::Ref<eng::GameObject> otherNinja;
  eng::Ref<eng::GameObject> healthBar;
  eng::Ref<ComboCounter> comboCounter;
  std::vector<eng::SpriteRef> bodyTex;
  eng::SpriteRef hurt1Tex;
  eng::SpriteRef hurt2Tex;
  float animFrameRate = 60;
  float hurtFlashRate = 10;
  float invincibleFlashRate = 15;
  float strength = 35;
  float wallStrengthBoost = 2;
  float stability = 1;
  float jumpTime = 0.5f;
  float originalTopSpeed = 25;
  float agility = 107;
  float jumpVelocity = 80;
  float flipTime = 0.0001f;
  float flipDistance = 0;
  float minFlipScale = 0.1f;
  float startingHealth = 99.99f;
  float hurtTime = 0.5f;
  float hurtJumpVelocity = 9;
  float invincibleTime = 1;
  float stunInvincibleTime = 0.2f;
  std::string groundTag = "Ground";
  float maxYVelocity = 15;
  float maxAngularVelocity = 720;
  eng::Ref<eng::ParticleSystem> dustClouds;
  eng::TemplateRef stunParticles;
  eng::TemplateRef stunDisplay;
  eng::Ref<TimeController> timeController;
  eng::Ref<eng::Rigidbody2D> rb2d;
  eng::Ref<Ninja> otherNinjaScript;
  eng::Ref<WeaponData> weaponDataScript;
  std::vector<eng::Ref<Weapon>> weaponScripts;
  eng::Ref<HealthBar> healthBarScript;
  std::vector<eng::Ref<WeaponPerk>> perks;
  eng::Ref<Shaker> cameraShaker;
  std::vector<DamageMultiplier> damageMultipliers;
  MoveState moveState = MoveState::none;

  bool TouchingGround() const { return touchingGround; }
  float Health() const { return health; }
  void SetHealth(float value) { health = value; }
  bool Frozen() const { return hurtTimer > 0; }
  bool FrozenOrInvincible() const { return hurtTimer > 0 || invincibleTimer > 0; }

  /// The clockwise lean in (-180, 180] of a platform angle in degrees.
  static float ConvertToWorkingAngle(float originalAngle);
  void Turn(float turnModifier);
  void Jump();
  void NotJumping() { jumpTimer = 0; }
  virtual void Flip();

  void TakeDamage(float damage);
  void Stun(float time);
  void AddHealth(float addedHealth);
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
  void Animate();

  eng::Ref<eng::SpriteRenderer> spriteRenderer;

 private:
  // Movement.
  void SetCentreOfMass();
  float GetVelocityModifier() const;
  void MoveHorizontally();
  bool DesiredFlip() const;
  void ClampYVelocity();
  void ClampAngularVelocity();
  void RightItself();
  void ChooseAngularDrag();
  void Act();
  bool WeaponTouchingWall() const;
  // Health, hurt, invincibility and stun.
  void UpdateStates();
  void BeginHurt();
  void HurtStep();
  void InvincibleStep();
  void EndInvincible();
  void BeginStunInvincible();
  void StunInvincibleStep();
  void EndStunInvincible();
  void BeginStunned();
  void StunnedStep();
  void EndStunned();
  void EndStunnedPrematurely();
  /// Kinematic, at rest, colliders off: how a fighter hangs while frozen.
  void Freeze();
  void ShowHurt1();
  void ShowHurt2();
  void ShowBody(bool shown);
  void RecomputeTopSpeed();

  eng::Ref<eng::CapsuleCollider2D> cc2d;
  float jumpTimer = 0;
  bool touchingGround = false;
  bool touchingGroundTrigger = false;
  float topSpeed = 25;
  float flipInterpolationRate = 0;
  float animTimer = 0;
  float animSequenceLength = 0;
  float health = 99.99f;
  float hurtTimer = 0;
  float invincibleTimer = 0;
  float stunInvincibleTimer = 0;
  float stunTimer = 0;
  float stunTime = 0;
  eng::Ref<eng::GameObject> currentStunEmitter;
  std::vector<DefenceMultiplier> defenceMultipliers;
  std::vector<SpeedMultiplier> speedMultipliers;
  float idleAngularDrag = 10;
  float idleTime = 1;
  float initialAngularDrag = 0;
  float idleTimer = 0;
  std::unique_ptr<StunProgressGetter> stunProgress;
};
