/*
 * Binds a piece to its fighter, turns contacts into damage, and follows its motion to signal
 * swings and clashes. A contact passes through IsHit; an accepted one goes to Hit, which informs
 * listeners, deals the damage and then tells the perks, while a refused one is reported to the
 * perks as a touch. The rig switches pieces off by a flag that Update acts on, and back on through
 * Enable. Wall contacts only maintain touchingWall, which the rig reads.
 */
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "fighter/WeaponHit.h"
#include "weapons/CutAnimation.h"
#include "weapons/ShadowNinja.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponPerk.h"

TB_REGISTER_COMPONENT(Weapon);

namespace {

/// Positive when c lies to the left of the line from a through b.
float Side(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

void Weapon::Start() {
  SetUp();
  // SwitchOff, FollowSwing and Axis use rb2d without a test; they rely on a piece without a body
  // being disabled here.
  if (!TB_CHECK(rb2d, "Weapon on \"" + gameObject().name + "\" needs a Rigidbody2D")) SetEnabled(false);
}

// Can run twice, from Init and again from Start, so perks is cleared before it is filled;
// otherwise each perk would be told of every hit twice.
void Weapon::SetUp() {
  rb2d = GetComponent<eng::Rigidbody2D>();
  disabled = false;
  animSequenceLength = eng::frame_loop::Length(animFrameRate, textures.size());
  seen = eng::Seen();
  perks.clear();
  for (auto* perk : gameObject().GetComponents<WeaponPerk>()) perks.emplace_back(perk);
  started = true;
}

void Weapon::Init(eng::GameObject& owner) {
  // The rig may bind the piece before the piece's own Start has run, and the gravity step below
  // needs rb2d.
  if (!started) SetUp();
  ninja = &owner;
  ninjaScript = owner.GetComponent<Ninja>();
  auto* ownerBody = owner.GetComponent<eng::Rigidbody2D>();
  // The piece falls at the same rate as the fighter that carries it.
  if (rb2d && ownerBody) rb2d->gravityScale = ownerBody->gravityScale;
  spriteRenderer = GetComponent<eng::SpriteRenderer>();
  // A length that is already 0 or more is kept. Without a sprite renderer it stays negative, and
  // Axis then treats it as 0.
  if (length < 0 && spriteRenderer) length = spriteRenderer->Bounds().height;
  // Every collider of the piece is paired with every collider of the owner, since ignoring works
  // on single pairs.
  for (auto* own : gameObject().GetComponents<eng::Collider2D>())
    for (auto* fighter : owner.GetComponents<eng::Collider2D>()) eng::Physics2D::IgnoreCollision(own, fighter);
}

// ---- frame tick ----------------------------------------------------------------------------

void Weapon::Update() {
  if (!disabled && seen)
    eng::frame_loop::Play(animTimer, animFrameRate, animSequenceLength, textures, spriteRenderer.Get());
  // The rig only raises the flag, so the piece keeps its colliders and can still hit until this
  // update.
  if (disableNextFrame) SwitchOff();
}

// ---- physics tick: swings and clashes, for the sounds -------------------------------------

// Swings and clashes only cue sounds, and a simulated match neither shows nor plays anything.
void Weapon::FixedUpdate() {
  if (Unseen(Hook::fixedUpdate) || disabled) return;
  FollowSwing();
  FollowClash();
}

// Signals only the step at which the speed passes the limit: with swingSpeed 16, speeds of 10, 17,
// 20, 12 and 18 signal at 17 and at 18.
void Weapon::FollowSwing() {
  float speed = rb2d->Velocity().Length();
  bool fast = speed > swingSpeed;
  if (fast && !swinging) swung.Emit(speed);
  swinging = fast;
}

// One flag covers the whole opposing rig, so passing from one opposing piece straight onto
// another, with no free step between, signals no second clash.
void Weapon::FollowClash() {
  const Ninja* other = ninjaScript ? ninjaScript->otherNinjaScript.Get() : nullptr;
  const WeaponData* rig = other && other->weaponData ? other->weaponData->GetComponent<WeaponData>() : nullptr;
  bool across = false;
  if (rig)
    for (const auto& piece : rig->weaponScripts)
      across = across || (piece && piece->rb2d && !piece->disabled && Crosses(*piece));
  if (across && !crossing) clashed.Emit();
  crossing = across;
}

// Two segments cross when the ends of each lie on opposite sides of the other, which makes both
// products negative. For (0,0)-(0,2) and (-1,1)-(1,1) the sides are 2 and -2, then -2 and 2, so
// both products are -4. An end exactly on the other line gives 0 and does not count, nor does a
// piece of length 0.
bool Weapon::Crosses(const Weapon& other) const {
  auto [a, b] = Axis();
  auto [c, d] = other.Axis();
  return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}

// A piece is long along its own up direction, centred on its object.
std::pair<eng::Vec2, eng::Vec2> Weapon::Axis() const {
  float angle = rb2d->Rotation() * eng::DEG_TO_RAD;
  // At rotation 0 this is (0, length / 2), at 90 degrees (-length / 2, 0).
  eng::Vec2 half = eng::Vec2{-std::sin(angle), std::cos(angle)} * (std::max(length, 0.0f) / 2);
  return {rb2d->Position() - half, rb2d->Position() + half};
}

// A switched-off piece keeps its last sprite, so hurt images stay until it is enabled again.
void Weapon::SwitchOff() {
  eng::Collider2D::SetAllEnabled(gameObject(), false);
  rb2d->Freeze();
  disabled = true;
  disableNextFrame = false;
}

// Undoes SwitchOff. The rig can call it on a piece without a body, hence the test of rb2d.
void Weapon::Enable() {
  eng::Collider2D::SetAllEnabled(gameObject(), true);
  if (rb2d) rb2d->SetKinematic(false);
  disabled = false;
}

void Weapon::ChangeToHurt1() {
  if (spriteRenderer) spriteRenderer->sprite = hurt1Tex;
}

void Weapon::ChangeToHurt2() {
  if (spriteRenderer) spriteRenderer->sprite = hurt2Tex;
}

// ---- hits ----------------------------------------------------------------------------------

void Weapon::OnCollisionEnter(const eng::Collision& collision) {
  eng::GameObject* touched = collision.gameObject.Get();
  Ninja* struck = touched ? touched->GetComponent<Ninja>() : nullptr;
  if (IsHit(struck)) {
    Hit(*struck, collision);
    return;
  }
  bool shadowOwner = dynamic_cast<ShadowNinja*>(ninjaScript.Get()) != nullptr;
  // Allies are recognised by having the same opponent, as a summoner and its shadow do.
  bool sameSide = struck && ninjaScript && struck->otherNinjaScript == ninjaScript->otherNinjaScript;
  // Drops only the two colliders now in contact; other pairs of the same objects are dropped when
  // they touch in turn.
  if (struck && (shadowOwner || sameSide))
    eng::Physics2D::IgnoreCollision(collision.ownCollider.Get(), collision.collider.Get());
  // Reached for walls and other objects, and also for fighters that IsHit refused, such as a
  // frozen one.
  for (auto& perk : perks)
    if (perk) perk->OnWeaponTouchNonNinja();
}

// With A fighting B and a shadow on A's side, A and the shadow have B as opponent and B has A. So
// A and the shadow can hit B, B can hit both, and A cannot hit its shadow.
bool Weapon::IsHit(const Ninja* struck) const {
  if (!struck || !ninjaScript || struck == ninjaScript.Get()) return false;
  if (struck->FrozenOrInvincible() || struck->Health() <= 0) return false;
  bool shadowOwner = dynamic_cast<const ShadowNinja*>(ninjaScript.Get()) != nullptr;
  if (shadowOwner && struck != ninjaScript->otherNinjaScript.Get()) return false;
  return struck->otherNinjaScript != ninjaScript->otherNinjaScript;  // the same side never hits
}

// Call only after IsHit has accepted the fighter, because ninjaScript is used here without a test.
void Weapon::Hit(Ninja& struck, const eng::Collision& collision) {
  // Set before the perks are told, as StunPerk reads it to find whom to stun.
  lastHitNinja = &struck;
  eng::Vec2 point = collision.contacts.empty() ? transform().Position().XY() : collision.contacts.front().point;
  // Sent before the damage is taken, and with the piece's plain damage, not the multiplied value.
  ninjaScript->landedHit.Emit({*ninjaScript, struck, point, damage});
  if (seen) ShowHit(point);
  // With damage 10 and owner multipliers 2 and 1.5 this is 30. The struck fighter's defence is not
  // included, and the perks below receive this same number.
  float dealt = damage * GetDamageMultiplier();
  struck.TakeDamage(dealt);
  if (WeaponData* rig = ninjaScript->weaponData ? ninjaScript->weaponData->GetComponent<WeaponData>() : nullptr)
    if (rig->hitSound) rig->hitSound->Play();
  for (auto& perk : perks)
    if (perk) perk->OnDamageOtherNinja(dealt);
}

void Weapon::ShowHit(eng::Vec2 point) {
  if (eng::GameObject* cut = eng::Instantiate(cutAnimation, eng::Vec3(point)))
    if (auto* animation = cut->GetComponent<CutAnimation>()) {
      // The cut follows the piece's motion: a velocity of (0, 5) gives 90 degrees. A piece at rest
      // or without a body gives 0.
      eng::Vec2 v = rb2d ? rb2d->Velocity() : eng::Vec2{};
      animation->Align(point, std::atan2(v.y, v.x) * eng::RAD_TO_DEG);
    }
  eng::Instantiate(shockwave, eng::Vec3(point));
}

float Weapon::GetDamageMultiplier() const { return MultiplierProduct(ninjaScript->damageMultipliers); }

// ---- walls ---------------------------------------------------------------------------------

void Weapon::OnCollisionStay(const eng::Collision& collision) {
  // Set on every stay, not only on entry: after leaving one wall while still against another, the
  // exit clears the flag and the next stay sets it again.
  if (collision.tag == wallTag) touchingWall = true;
}

void Weapon::OnCollisionExit(const eng::Collision& collision) {
  if (collision.tag == wallTag) touchingWall = false;
}

void Weapon::OnTriggerStay(const eng::Collision& collision) {
  // Solid and trigger walls share the one flag.
  if (TriggerIsWall(collision, wallTag)) touchingWall = true;
}

void Weapon::OnTriggerExit(const eng::Collision& collision) {
  if (TriggerIsWall(collision, wallTag)) touchingWall = false;
}

bool Weapon::TriggerIsWall(const eng::Collision& collision, const std::string& tag) {
  // For triggers the tag is read from the collider's own object, and a missing collider counts as
  // no wall.
  return collision.collider && collision.collider->gameObject().tag == tag;
}

void Weapon::Reflect(eng::Fields& f) {
  f("ninja", ninja);
  f("damage", damage).Unit("HP").AtLeast(0);
  f("textures", textures);
  f("hurt1Tex", hurt1Tex);
  f("hurt2Tex", hurt2Tex);
  f("animFrameRate", animFrameRate).Unit("frames/s").AtLeast(0);
  f("cutAnimation", cutAnimation);
  f("shockwave", shockwave);
  f("wallTag", wallTag);
  f("swingSpeed", swingSpeed).Unit("m/s").AtLeast(0);
  f.State("ninjaScript", ninjaScript);
  f.State("rb2d", rb2d);
  // The lower bound is -1, not 0, so that the value asking Init to measure the sprite remains
  // allowed.
  f("length", length).Unit("m").AtLeast(-1);
  f.State("animTimer", animTimer);
  f.State("animSequenceLength", animSequenceLength);
  f.State("spriteRenderer", spriteRenderer);
  f.State("disabled", disabled);
  f.State("disableNextFrame", disableNextFrame);
  f.State("perks", perks);
  f.State("touchingWall", touchingWall);
  f.State("started", started);
  f.State("lastHitNinja", lastHitNinja);
  f.State("swinging", swinging);
  f.State("crossing", crossing);
}
