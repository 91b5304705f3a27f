#include "fighter/Ninja.h"

#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "fighter/FighterSwitch.h"
#include "fighter/NinjaController.h"
#include "fighter/StunDisplay.h"
#include "fighter/WeaponRig.h"

TB_REGISTER_COMPONENT(Ninja);

namespace {

constexpr float STUN_DISPLAY_HEIGHT = 1.5f;  // m above the stun emitter
// A take-off first keeps only this share of the body's vertical speed.
constexpr float TAKE_OFF_KEEPS_VERTICAL_SPEED = 0.5f;
// Within these many degrees of upright or upside down a fighter does not right itself.
constexpr float RIGHTING_DEAD_ZONE = 2;
// Start divides by flipTime; shorter ones turn at once all the same.
constexpr double MIN_FLIP_TIME = 1e-6;

/// Runs a state's timer down by the frame; true, with the timer at 0, once it has run out.
bool RunOut(float& timer) {
  // With 0.01 s left and a 0.016 s frame the timer reaches -0.006, is set to 0 and the state ends;
  // the overshoot is dropped. Callers step a timer only while it is above 0, so each end is
  // reported once.
  timer -= eng::Time::DeltaTime();
  if (timer > 0) return false;
  timer = 0;
  return true;
}

/// Flashes change rate times a second; which of the two looks shows follows the time left.
bool OddFlash(float timeLeft, float rate) { return static_cast<int>(timeLeft * rate) % 2 == 1; }

}  // namespace

float Ninja::StunProgressGetter::Percentage() const {
  return ninja_.Stunned() && ninja_.stunTime > 0 ? ninja_.stateTimer / ninja_.stunTime : 0;
}

// ---- set-up --------------------------------------------------------------------------------

void Ninja::Start() {
  rb2d = GetComponent<eng::Rigidbody2D>();
  cc2d = GetComponent<eng::CapsuleCollider2D>();
  if (!TB_CHECK(rb2d && cc2d, "Ninja on \"" + gameObject().name + "\" needs a Rigidbody2D and a CapsuleCollider2D")) {
    SetEnabled(false);
    return;
  }
  // The rig and the opponent may both be missing, so the code tests these two references before
  // each use.
  weaponDataScript = weaponData ? weaponData->GetComponent<WeaponRig>() : nullptr;
  spriteRenderer = GetComponent<eng::SpriteRenderer>();
  otherNinjaScript = otherNinja ? otherNinja->GetComponent<Ninja>() : nullptr;
  SetCentreOfMass();
  if (weaponDataScript) weaponDataScript->AttachPiecesTo(gameObject());
  seen = eng::Seen();
  // The default flipTime of 0.0001 gives 10000 scale units per second, so a single 0.02 s step
  // could cover 200 units and a turn finishes at once.
  flipInterpolationRate = 1 / flipTime;
  animSequenceLength = eng::frame_loop::Length(animFrameRate, bodyTex.size());
  // startingHealth must have its final value before Start, or the fight opens with the wrong
  // health.
  health = startingHealth;
  topSpeed = originalTopSpeed;
  // Kept before the first physics step, because ChooseAngularDrag overwrites the body's own value
  // from then on.
  initialAngularDrag = rb2d->angularDrag;
}

// A stability of 1 puts the centre of mass at the bottom of the capsule, so the body stands up.
void Ninja::SetCentreOfMass() {
  // For a capsule 1 wide and 2 high, stability 0 gives y = -0.5, the centre of the lower cap; 1
  // gives -1, the very bottom; 2 gives -1.5, below the capsule.
  eng::Vec2 size = cc2d->size;
  rb2d->SetCentreOfMass({0, size.x * 0.5f * (1 - stability) - size.y * 0.5f});
}

// ---- frame tick ----------------------------------------------------------------------------

void Ninja::Update() {
  healthUpdated.Emit(health / startingHealth);
  if (health <= 0) return;
  UpdateState();
  if (dustClouds) dustClouds->emitting = touchingGround;
}

void Ninja::UpdateState() {
  switch (state) {
    case State::fighting: Animate(); break;
    case State::hurt: HurtStep(); break;
    case State::invincible:
      Animate();
      InvincibleStep();
      break;
    case State::stunOpening: StunOpeningStep(); break;
    case State::stunned:
      StunnedStep();
      Animate();
      break;
  }
}

void Ninja::Enter(State next, float seconds) {
  state = next;
  stateTimer = seconds;
}

void Ninja::Animate() {
  if (seen) eng::frame_loop::Play(animTimer, animFrameRate, animSequenceLength, bodyTex, spriteRenderer.Get());
}

// ---- physics tick --------------------------------------------------------------------------

void Ninja::FixedUpdate() {
  // RightItself may write moveState, so it has to run before ChooseAngularDrag and Act, which both
  // read it. FollowGroundContact needs the contact flag before the last line clears it.
  if (health <= 0) return;
  FollowGroundContact();
  MoveHorizontally();
  Flip();
  ClampYVelocity();
  ClampAngularVelocity();
  RightItself();
  ChooseAngularDrag();
  Act();
  touchingGround = false;  // this step's contacts set it again
}

// touchingGround still holds the contacts of the last step here.
void Ninja::FollowGroundContact() {
  if (touchingGround && !wasTouchingGround) landed.Emit();
  // Cleared only by a step without ground contact, so a jump held over several grounded steps
  // emits jumped once.
  if (!touchingGround) takingOff = false;
  wasTouchingGround = touchingGround;
}

float Ninja::ConvertToWorkingAngle(float originalAngle) {
  // Turns a counterclockwise rotation into a clockwise lean: 30 gives -30, while 270 gives -270,
  // which wraps to 90. 180 stays at -180, since only values below that wrap.
  float t = originalAngle >= -180 ? -originalAngle : -360 - originalAngle;
  if (t < -180) t += 360;
  return t;
}

// The sine makes the lean a factor from -1 to 1: a rotation of 330 is a lean of 30 to the right
// and gives 0.5. Upright and upside down both give about 0.
float Ninja::GetVelocityModifier() const { return std::sin(ConvertToWorkingAngle(rb2d->Rotation()) * eng::DEG_TO_RAD); }

bool Ninja::WeaponTouchingWall() const { return weaponDataScript && weaponDataScript->WeaponTouchingWall(); }

void Ninja::MoveHorizontally() {
  float m = GetVelocityModifier();
  eng::Vec2 v = rb2d->Velocity();
  // Leaning into the wall on one's own side would only grind the weapon against it.
  if (WeaponTouchingWall() && eng::Sign(m) == eng::Sign(transform().Position().x)) return;
  // Push and speed limit both shrink with the lean. With the defaults and no buffs, m = 0.5 gives
  // 53.5 N and a limit of 12.5 m/s; at m = 0 the limit is 0, so standing upright stops sideways
  // motion. The return above skips the limit as well as the push.
  rb2d->AddForce({m * agility, 0});
  float limit = std::fabs(m * topSpeed);
  if (std::fabs(v.x) > limit) rb2d->SetVelocity({limit * eng::Sign(v.x), v.y});
}

void Ninja::Flip() {
  eng::Vec3 scale = transform().LocalScale();
  // A scale below 1 in size means a facing change is under way; it carries on even inside
  // flipDistance, so the fighter does not stay half turned.
  bool settled = std::fabs(scale.x) >= 1;
  const eng::GameObject* other = otherNinja.Get();
  const eng::Vec2 own = transform().Position().XY();
  const eng::Vec2 opponent = other ? other->transform().Position().XY() : own;
  float distance = other ? eng::Vec2::Distance(own, opponent) : 0;
  float next;
  if (!other || (settled && distance < flipDistance)) {
    next = eng::Clamp(scale.x, -1, 1);
  } else {
    float step = flipInterpolationRate * eng::Time::DeltaTime();
    // An opponent at exactly the same x counts as being on the left.
    next = opponent.x - own.x > 0 ? scale.x + step : scale.x - step;  // face the opponent
    // For example, 0.12 with a step of 0.05 gives 0.07, which is mirrored to -0.07; the next step
    // reaches -0.12. The sprite is thus never drawn at almost no width.
    if (std::fabs(next) < minFlipScale) next = -next;                 // skip the band around zero
    next = eng::Clamp(next, -1, 1);
  }
  // Setting the scale counts as a move by code (the body would be teleported), so only on change.
  if (next != scale.x) transform().SetLocalScale({next, scale.y, scale.z});
}

void Ninja::ClampYVelocity() {
  // Only upward speed is limited: at the default, 20 becomes 15, while a fall at -20 is left
  // alone.
  eng::Vec2 v = rb2d->Velocity();
  if (v.y > maxYVelocity) rb2d->SetVelocity({v.x, maxYVelocity});
}

void Ninja::ClampAngularVelocity() {
  float w = rb2d->AngularVelocity();
  if (std::fabs(w) > maxAngularVelocity) rb2d->SetAngularVelocity(maxAngularVelocity * eng::Sign(w));
}

// After idleTime without input the fighter turns itself upright; the intent it sets lasts until
// the controller's next frame, so the push continues step by step until a dead zone is reached.
void Ninja::RightItself() {
  if (moveState != MoveState::none) {
    idleTimer = 0;
    return;
  }
  idleTimer += eng::Time::DeltaTime();
  if (idleTimer < idleTime) return;
  // A rotation of 300 leans right and is turned left, up towards 360; 60 is turned right, down
  // towards 0. From 178 to 182 neither branch applies.
  float r = rb2d->Rotation();
  if (r > 180 + RIGHTING_DEAD_ZONE && r <= 360 - RIGHTING_DEAD_ZONE) moveState = MoveState::turnLeft;
  else if (r >= RIGHTING_DEAD_ZONE && r < 180 - RIGHTING_DEAD_ZONE) moveState = MoveState::turnRight;
}

// High drag brakes a spin against the requested turn (and any spin without one).
void Ninja::ChooseAngularDrag() {
  // Positive spin is counterclockwise. A left turn at w = 100 keeps the template's drag, but at w
  // = -100 it gets the braking drag until the spin reverses. At w = 0 a turn starts with the
  // template's drag; a jump intent always brakes.
  float w = rb2d->AngularVelocity();
  float drag = idleAngularDrag;
  if (moveState == MoveState::turnLeft && w >= 0) drag = initialAngularDrag;
  if (moveState == MoveState::turnRight && w <= 0) drag = initialAngularDrag;
  rb2d->angularDrag = drag;
}

void Ninja::Act() {
  switch (moveState) {
    case MoveState::jump: Jump(); break;
    case MoveState::turnRight: Turn(-1); break;
    case MoveState::turnLeft: Turn(1); break;
    case MoveState::none: break;
  }
}

void Ninja::Turn(float turnModifier) {
  if (!rb2d) return;
  float boost = WeaponTouchingWall() ? wallStrengthBoost : 1;
  rb2d->AddTorque(strength * turnModifier * boost);
}

void Ninja::Jump() {
  if (!rb2d) return;
  if (touchingGround || touchingGroundTrigger) {
    if (!takingOff) jumped.Emit();
    takingOff = true;
    eng::Vec2 v = rb2d->Velocity();
    rb2d->SetVelocity({v.x, v.y * TAKE_OFF_KEEPS_VERTICAL_SPEED});
    jumpTimer = jumpTime;
    rb2d->AddForce({0, jumpForce});
    touchingGroundTrigger = false;
  } else if (jumpTimer > 0) {
    jumpTimer -= eng::Time::DeltaTime();
    rb2d->AddForce({0, eng::Lerp(0, jumpForce, jumpTimer / jumpTime)});
  }
}

void Ninja::OnCollisionStay(const eng::Collision& collision) {
  if (collision.tag != groundTag) return;
  touchingGround = true;
  touchingGroundTrigger = true;
  jumpTimer = 0;
}

// The trigger keeps the fighter able to jump while it still overlaps the ground.
void Ninja::OnTriggerExit(const eng::Collision& collision) {
  if (collision.tag == groundTag) touchingGroundTrigger = false;
}

// ---- damage --------------------------------------------------------------------------------

void Ninja::TakeDamage(float damage) {
  if (health <= 0) return;
  health -= damage / MultiplierProduct(defenceMultipliers);
  if (health <= 0) {
    Die();
    return;
  }
  if (Stunned()) EndStunEarly();
  BeginHurt();
  hurt.Emit();
}

void Ninja::AddHealth(float addedHealth) { health = std::min(health + addedHealth, startingHealth); }

void Ninja::Freeze() {
  // What is switched off here comes back in different places: EndHurt restores everything, while
  // after a stun's opening phase EndStunInvincible restores colliders and weapons and EndStunned
  // the moving body.
  if (rb2d) rb2d->Freeze();
  if (weaponDataScript) weaponDataScript->DisableNextFrame();
  eng::Collider2D::SetAllEnabled(gameObject(), false);
}

void Ninja::BeginHurt() {
  Enter(State::hurt, hurtTime);
  Freeze();
}

void Ninja::HurtStep() {
  if (RunOut(stateTimer)) {
    EndHurt();
    return;
  }
  if (!seen) return;
  if (OddFlash(stateTimer, hurtFlashRate)) ShowHurt1();
  else ShowHurt2();
}

void Ninja::EndHurt() {
  BeginInvincible();
  if (rb2d) rb2d->SetKinematic(false);
  eng::Collider2D::SetAllEnabled(gameObject(), true);
  if (weaponDataScript) weaponDataScript->EnableWeapons();
  if (rb2d) rb2d->AddImpulse({0, hurtJumpImpulse});
}

void Ninja::BeginInvincible() {
  Enter(State::invincible, invincibleTime);
  if (otherNinjaScript && otherNinjaScript->weaponDataScript)
    otherNinjaScript->weaponDataScript->DisableCollision(*this);
}

void Ninja::InvincibleStep() {
  if (RunOut(stateTimer)) {
    EndInvincible();
    return;
  }
  if (seen) ShowBody(!OddFlash(stateTimer, invincibleFlashRate));
}

void Ninja::EndInvincible() {
  Enter(State::fighting, 0);
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  if (otherNinjaScript && otherNinjaScript->health > 0 && otherNinjaScript->weaponDataScript)
    otherNinjaScript->weaponDataScript->EnableCollision(*this);
}

void Ninja::ShowBody(bool shown) {
  if (spriteRenderer) spriteRenderer->SetEnabled(shown);
  if (!weaponDataScript) return;
  if (shown) weaponDataScript->ShowWeapons();
  else weaponDataScript->HideWeapons();
}

void Ninja::ShowHurt1() {
  if (spriteRenderer) spriteRenderer->sprite = hurt1Tex;
  if (weaponDataScript) weaponDataScript->ChangeToHurt1();
}

void Ninja::ShowHurt2() {
  if (spriteRenderer) spriteRenderer->sprite = hurt2Tex;
  if (weaponDataScript) weaponDataScript->ChangeToHurt2();
}

// ---- stun ----------------------------------------------------------------------------------

// A fighter already dead is not stunned: the stun would hang it in the air. A new stun
// replaces a running one, stars and all.
void Ninja::Stun(float time) {
  if (health <= 0) return;
  if (Stunned()) EndStunEarly();
  EndHurt();  // closes a running hurt state; its upward kick is undone by the freeze below
  EndInvincible();
  stunTime = time;
  Enter(State::stunOpening, time);
  Freeze();
  ShowHurt2();
}

// The stun's time runs through its opening too.
void Ninja::StunOpeningStep() {
  stateTimer -= eng::Time::DeltaTime();
  if (stunTime - stateTimer < stunInvincibleTime) return;
  state = State::stunned;
  eng::Collider2D::SetAllEnabled(gameObject(), true);
  if (weaponDataScript) weaponDataScript->EnableWeapons();
  if (otherNinjaScript && otherNinjaScript->weaponDataScript)
    otherNinjaScript->weaponDataScript->EnableCollision(*this);
  BeginStunned();
}

// A stunned fighter stays kinematic: it hangs where it is, but it can be hit.
void Ninja::BeginStunned() {
  currentStunEmitter = eng::Instantiate(stunParticles, &gameObject());
  if (!currentStunEmitter) return;
  eng::GameObject* display = eng::Instantiate(stunDisplay, currentStunEmitter.Get());
  if (!display) return;
  display->transform().SetPosition(display->transform().Position() + eng::Vec3(0, STUN_DISPLAY_HEIGHT, 0));
  display->transform().SetRotation(0);
  auto* stun = display->GetComponent<StunDisplay>();
  if (!stun || !stun->bar) return;
  // Made at the first stun and reused by later ones. It reads the fighter's timers at each call,
  // so nothing has to push progress to the bar.
  if (!stunProgress) stunProgress = std::make_unique<StunProgressGetter>(*this);
  stun->bar->Bind(*stunProgress);
}

void Ninja::StunnedStep() {
  if (RunOut(stateTimer)) EndStunned();
}

// Also without an emitter (a template that would not clone): the fighter must not hang on.
void Ninja::EndStunned() {
  if (currentStunEmitter) eng::Destroy(currentStunEmitter.Get());
  currentStunEmitter = nullptr;
  if (rb2d) {
    rb2d->SetKinematic(false);
    rb2d->AddImpulse({0, hurtJumpImpulse});
  }
  BeginInvincible();
}

void Ninja::EndStunEarly() {
  if (currentStunEmitter) eng::Destroy(currentStunEmitter.Get());
  currentStunEmitter = nullptr;
  stunTime = 0;
  Enter(State::fighting, 0);
}

// ---- death ---------------------------------------------------------------------------------

void Ninja::Die() {
  StopFighting();
  if (auto* fighterSwitch = GetComponent<FighterSwitch>()) {
    fighterSwitch->Begin(*this);
    return;
  }
  DropWeapon();
  if (rb2d) rb2d->AddImpulse({0, hurtJumpImpulse});
  died.Emit();
}

// A fighter killed while stunned would hang kinematic in the air: the stun ends with the fight.
void Ninja::StopFighting() {
  if (weaponDataScript) {
    if (otherNinjaScript) weaponDataScript->DisableCollision(*otherNinjaScript);
    weaponDataScript->PausePerks(false);
  }
  if (auto* controller = GetComponent<NinjaController>()) controller->SetEnabled(false);
  if (!Stunned()) return;
  EndStunEarly();
  eng::Collider2D::SetAllEnabled(gameObject(), true);
  if (rb2d) rb2d->SetKinematic(false);
  if (weaponDataScript) weaponDataScript->EnableWeapons();
}

// The rig falls free and tumbles away with a kick of its own: the fighter's impulse, taken as
// a change of speed in m/s, whatever the rig weighs.
void Ninja::DropWeapon() {
  if (weaponDataScript) weaponDataScript->RemovePerks();
  if (rb2d) rb2d->SetCentreOfMass({0, 0});
  if (auto* hinge = GetComponent<eng::HingeJoint2D>()) eng::Destroy(hinge);
  if (auto* rigBody = weaponData ? weaponData->GetComponent<eng::Rigidbody2D>() : nullptr)
    rigBody->AddImpulse({0, hurtJumpImpulse * rigBody->Mass()});
}

// ---- buffs ---------------------------------------------------------------------------------

bool Ninja::AddDamageMultiplier(const DamageMultiplier& dm) { return AddMultiplier(damageMultipliers, dm); }
void Ninja::RemoveDamageMultiplier(char16_t id) { RemoveMultiplier(damageMultipliers, id); }
// Defence factors are multiplied together at each hit, so unlike speed they need no stored product
// to refresh.
bool Ninja::AddDefenceMultiplier(const DefenceMultiplier& dm) { return AddMultiplier(defenceMultipliers, dm); }
void Ninja::RemoveDefenceMultiplier(char16_t id) { RemoveMultiplier(defenceMultipliers, id); }

bool Ninja::AddSpeedMultiplier(const SpeedMultiplier& sm) {
  bool replaced = AddMultiplier(speedMultipliers, sm);
  RecomputeTopSpeed();
  return replaced;
}

void Ninja::RemoveSpeedMultiplier(char16_t id) {
  RemoveMultiplier(speedMultipliers, id);
  RecomputeTopSpeed();
}

void Ninja::RecomputeTopSpeed() { topSpeed = originalTopSpeed * MultiplierProduct(speedMultipliers); }

// ---- reflection ----------------------------------------------------------------------------

void Ninja::Reflect(eng::Fields& f) {
  f("weaponData", weaponData);
  f("otherNinja", otherNinja);
  f("bodyTex", bodyTex);
  f("hurt1Tex", hurt1Tex);
  f("hurt2Tex", hurt2Tex);
  f("animFrameRate", animFrameRate).Unit("frames/s").AtLeast(0);
  f("hurtFlashRate", hurtFlashRate).Unit("1/s").AtLeast(0);
  f("invincibleFlashRate", invincibleFlashRate).Unit("1/s").AtLeast(0);
  f("strength", strength).Unit("N m").AtLeast(0);
  f("wallStrengthBoost", wallStrengthBoost).Unit("factor").AtLeast(0);
  f("stability", stability).Unit("cap radii").Range(-1, 10);
  f("jumpTime", jumpTime).Unit("s").AtLeast(0);
  f("originalTopSpeed", originalTopSpeed).Unit("m/s").AtLeast(0);
  f("agility", agility).Unit("N").AtLeast(0);
  f("jumpForce", jumpForce).Unit("N").AtLeast(0).Alias("jumpVelocity");
  f("flipTime", flipTime).Unit("s").AtLeast(MIN_FLIP_TIME);
  f("flipDistance", flipDistance).Unit("m").AtLeast(0);
  f("minFlipScale", minFlipScale).Unit("fraction").Range(0, 1);
  f("startingHealth", startingHealth).Unit("HP").AtLeast(0);
  f("hurtTime", hurtTime).Unit("s").AtLeast(0);
  f("hurtJumpImpulse", hurtJumpImpulse).Unit("N s").AtLeast(0).Alias("hurtJumpVelocity");
  f("invincibleTime", invincibleTime).Unit("s").AtLeast(0);
  f("stunInvincibleTime", stunInvincibleTime).Unit("s").AtLeast(0);
  f("groundTag", groundTag);
  f("maxYVelocity", maxYVelocity).Unit("m/s").AtLeast(0);
  f("maxAngularVelocity", maxAngularVelocity).Unit("degrees/s").AtLeast(0);
  f.State("idleAngularDrag", idleAngularDrag);
  f.State("idleTime", idleTime);
  f("dustClouds", dustClouds);
  f("stunParticles", stunParticles);
  f("stunDisplay", stunDisplay);
  f.State("rb2d", rb2d);
  f.State("cc2d", cc2d);
  f.State("otherNinjaScript", otherNinjaScript);
  f.State("weaponDataScript", weaponDataScript);
  f.State("jumpTimer", jumpTimer);
  f.State("touchingGround", touchingGround);
  f.State("touchingGroundTrigger", touchingGroundTrigger);
  f.State("wasTouchingGround", wasTouchingGround);
  f.State("takingOff", takingOff);
  f.State("topSpeed", topSpeed);
  f.State("flipInterpolationRate", flipInterpolationRate);
  f.State("animTimer", animTimer);
  f.State("animSequenceLength", animSequenceLength);
  f.State("health", health);
  f.Enum("state", state, {"fighting", "hurt", "invincible", "stunOpening", "stunned"}, false);
  f.State("stateTimer", stateTimer);
  f.State("stunTime", stunTime);
  f.State("currentStunEmitter", currentStunEmitter);
  f.State("damageMultipliers", damageMultipliers);
  f.State("defenceMultipliers", defenceMultipliers);
  f.State("speedMultipliers", speedMultipliers);
  f.State("initialAngularDrag", initialAngularDrag);
  f.State("idleTimer", idleTimer);
  f.Enum("moveState", moveState, {"none", "turnLeft", "turnRight", "jump"}, false);
}
