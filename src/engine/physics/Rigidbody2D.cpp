/*
 * Ties a Box2D body to its component. Enabling creates the body from a cleaned copy of the fields;
 * disabling saves its velocities and destroys it. In between, the world's step calls SyncFromScene
 * to push changed fields and moves made by code into the body, then WritePose to bring the
 * simulated pose back to the transform. Mass, centre and inertia are worked out here and set again
 * after Box2D resets them, with the motion held across the change.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Box2DConvert.h"
#include "engine/physics/internal/ContactTracker.h"

namespace eng {

TB_REGISTER_COMPONENT(Rigidbody2D);

namespace {
/// Box2D needs a positive mass; far more than any fighter or crate weighs is a mistake in data.
constexpr double MIN_MASS = 0.0001, MAX_MASS = 1e6;
}  // namespace

namespace {
constexpr float PI = 3.14159265f;

float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
// Negative, infinite and NaN values all become 0.
float NonNegative(float value) { return std::max(0.0f, FiniteOr(value, 0)); }
// Its own inverse, so one function takes a centre of mass from the field's frame to the body's and
// back.
Vec2 MirrorX(Vec2 v, bool mirrored) { return mirrored ? Vec2{-v.x, v.y} : v; }
b2BodyType ToB2(Rigidbody2D::BodyType type) {
  return type == Rigidbody2D::BodyType::kinematic ? b2_kinematicBody : b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::Reflect(Fields& f) {
  f.Enum("bodyType", bodyType, {"dynamic", "kinematic"});
  f("mass", mass).Unit("kg").Range(MIN_MASS, MAX_MASS);
  f("useAutoMass", useAutoMass);
  f("gravityScale", gravityScale);
  f("drag", drag);
  f("angularDrag", angularDrag);
  f("centerOfMass", centerOfMass);
  f("useAutoCenterOfMass", useAutoCenterOfMass);
  f("inertia", inertia);
  f("fixedRotation", fixedRotation);
  f("bullet", bullet);
  f("allowSleep", allowSleep);
  f.StateValue("velocity", Velocity());
  f.StateValue("angularVelocity", AngularVelocity());
  f.StateValue("position", Position());
  f.StateValue("rotation", Rotation());
  f.StateValue("worldCenterOfMass", WorldCenterOfMass());
}

// ---- life cycle --------------------------------------------------------------------------

void Rigidbody2D::OnEnable() { CreateBody(); }
void Rigidbody2D::OnDisable() { ReleaseBody(); }

// The public fields can hold anything, so this makes the copy that Box2D is given: a NaN
// gravityScale becomes 1, a drag of -2 becomes 0. Mass is only made finite here; ApplyMassData
// deals with zero and below.
Rigidbody2D::Settings Rigidbody2D::CurrentSettings() const {
  return {bodyType == BodyType::kinematic ? BodyType::kinematic : BodyType::dynamic,
          FiniteOr(gravityScale, 1),
          NonNegative(drag),
          NonNegative(angularDrag),
          fixedRotation,
          bullet,
          allowSleep,
          FiniteOr(mass, 1),
          useAutoMass,
          IsFinite(centerOfMass) ? centerOfMass : Vec2{},
          useAutoCenterOfMass,
          NonNegative(inertia)};
}

bool Rigidbody2D::FieldsChanged() {
  return seenFields_.Update(bodyType, mass, useAutoMass, gravityScale, drag, angularDrag, centerOfMass,
                            useAutoCenterOfMass, inertia, fixedRotation, bullet, allowSleep);
}

// Compares the fields that ApplyMassData reads. A new type or fixedRotation also calls for new
// mass data, which ApplySettings sees to itself.
bool Rigidbody2D::Settings::SameMass(const Settings& o) const {
  return mass == o.mass && useAutoMass == o.useAutoMass && centerOfMass == o.centerOfMass &&
         useAutoCenterOfMass == o.useAutoCenterOfMass && inertia == o.inertia;
}

void Rigidbody2D::CreateBody() {
  world_ = &Service<PhysicsWorld>::Get();
  const Transform& t = transform();
  // The result is not needed: the call notes the present fields as seen, so that the next
  // ApplySettings does not take them for a change.
  FieldsChanged();
  applied_ = CurrentSettings();
  b2BodyDef def;
  def.type = ToB2(applied_.type);
  Vec2 position = t.Position().XY();
  def.position = ToB2(IsFinite(position) ? position : Vec2{});
  def.angle = FiniteOr(t.Rotation(), 0) * DEG_TO_RAD;
  // Velocities saved by ReleaseBody, or set while there was no body, carry over into the new one.
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * DEG_TO_RAD;
  def.linearDamping = applied_.drag;
  def.angularDamping = applied_.angularDrag;
  def.gravityScale = applied_.gravityScale;
  def.fixedRotation = applied_.fixedRotation;
  def.bullet = applied_.bullet;
  def.allowSleep = applied_.allowSleep;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->World().CreateBody(&def);
  worldMirrored_ = t.WorldMirrored();
  parentMirrored_ = ParentMirrored();
  world_->Register(*this);
  // Makes the previous and current pose equal, so interpolation does not sweep in from a stale
  // pose.
  RecordPose(true);
  // There are no fixtures yet, so with useAutoMass the body weighs the fallback 1 kg for now.
  ApplyMassData();
  // Colliders below that sat on an ancestor's body or on their own static body move over.
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) collider->Reattach();
}

void Rigidbody2D::ReleaseBody() {
  if (!body_) return;
  // Read while the body still exists; the next CreateBody starts from these.
  velocity_ = Velocity();
  angularVelocity_ = AngularVelocity();
  releasing_ = true;
  // Joints wait for the body to come back; colliders that stay move to the next body up.
  for (b2JointEdge* edge = body_->GetJointList(); edge;) {
    b2Joint* joint = edge->joint;
    // Step on before Release: the edge is stored inside the joint and would go with it.
    edge = edge->next;
    if (Joint2D* component = Joint2D::Of(*joint)) component->Release();
  }
  // A copy, so the loop stays valid whatever reattaching does to the world's list.
  std::vector<Collider2D*> colliders = world_->Colliders();
  for (Collider2D* collider : colliders)
    if (collider->AttachedRigidbody() == this) collider->Reattach();
  // Comes after joints and colliders have let go, because DestroyBody also frees every joint and
  // fixture still on the body.
  world_->World().DestroyBody(body_);
  body_ = nullptr;
  releasing_ = false;
  world_->Unregister(*this);
  world_ = nullptr;
}

// ---- settings and mass -------------------------------------------------------------------

template <class Change>
void Rigidbody2D::KeepingMotion(const Change& change) {
  if (!body_) {
    change();
    return;
  }
  // Box2D changes the linear velocity when the centre of mass of a turning body moves: at 2 rad/s,
  // a shift of 0.5 m alters it by 1 m/s. SetFixedRotation also zeroes the spin. Both values are
  // therefore read before the change and put back after it.
  const b2Vec2 velocity = body_->GetLinearVelocity();
  const float spin = body_->GetAngularVelocity();
  change();
  body_->SetLinearVelocity(velocity);
  // SetAngularVelocity does not look at the fixed-rotation flag, so restoring the spin here would
  // turn a body that has just been fixed.
  if (!body_->IsFixedRotation()) body_->SetAngularVelocity(spin);
}

void Rigidbody2D::ApplySettings() {
  // Runs at every step and from the setters, so unchanged fields leave at once. The second test
  // below catches changes that clean to the same value, such as drag going from -1 to -2.
  if (!body_ || !FieldsChanged()) return;
  const Settings now = CurrentSettings();
  if (now == applied_) return;
  const Settings before = applied_;
  // Set before the change runs, because ApplyMassData reads applied_.
  applied_ = now;
  bool massChanged = !now.SameMass(before);
  KeepingMotion([&] {
    if (now.type != before.type) {
      // Box2D drops the body's contacts here; those still touching come straight back.
      ContactTracker::Suspension held(world_->Contacts());
      body_->SetType(ToB2(now.type));
      world_->FindNewContacts();
      massChanged = true;
    }
    if (now.fixedRotation != before.fixedRotation) {
      body_->SetFixedRotation(now.fixedRotation);
      // SetFixedRotation makes Box2D work out the mass from the fixtures again, which overwrites
      // the values set here.
      massChanged = true;
    }
    body_->SetGravityScale(now.gravityScale);
    body_->SetLinearDamping(now.drag);
    body_->SetAngularDamping(now.angularDrag);
    body_->SetBullet(now.bullet);
    body_->SetSleepingAllowed(now.allowSleep);
    if (massChanged) ApplyMassData();
  });
}

// Runs a change to the body's fixtures and then restores mass and motion. Without a body the
// change still runs, and the mass step does nothing.
void Rigidbody2D::ChangeShapes(const std::function<void()>& change) {
  KeepingMotion([&] {
    change();
    ApplyMassData();
  });
}

// Box2D resets the mass data on SetType and on every fixture change, and ignores SetMassData on
// kinematic bodies: the real values live here and are applied again after each of those.
void Rigidbody2D::ApplyMassData() {
  if (!body_) return;
  float shapeMass = 0, shapeInertia = 0;  // inertia about the body origin
  Vec2 moment;
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->GetDensity() <= 0 || fixture->IsSensor()) continue;  // triggers carry no mass
    b2MassData data;
    fixture->GetMassData(&data);
    shapeMass += data.mass;
    moment += ToVec2(data.center) * data.mass;
    // Each fixture's inertia is about the body origin, so they can simply be added; the shift to
    // the common centre comes afterwards.
    shapeInertia += data.I;
  }
  const Vec2 shapeCenter = shapeMass > 0 ? moment / shapeMass : Vec2{};
  const float totalMass = applied_.useAutoMass ? shapeMass : applied_.mass;
  const float m = totalMass > 0 ? totalMass : 1.0f;  // Box2D's own fallback for a massless body
  // Moves the inertia to the centre (parallel axis theorem), then scales it to the real mass. A 1
  // by 1 box of 1 kg centred at x = 2 has 1/6 + 4 about the origin and 1/6 about its centre; with
  // a mass of 3 that becomes 0.5. The max absorbs rounding below zero.
  const float shapeInertiaAtCenter =
      shapeMass > 0 ? std::max(0.0f, shapeInertia - shapeMass * shapeCenter.Dot(shapeCenter)) * (m / shapeMass) : 0;
  // Remembered so that CenterOfMass undoes the mirroring that was really applied, even if the
  // object has flipped since.
  effectiveMirrored_ = transform().WorldMirrored();
  const Vec2 center = applied_.useAutoCenterOfMass ? shapeCenter : MirrorX(applied_.centerOfMass, effectiveMirrored_);
  effective_ = {m, center, applied_.inertia > 0 ? applied_.inertia : shapeInertiaAtCenter};

  b2MassData data;
  data.mass = m;
  data.center = ToB2(center);
  // The inertia field is taken as being about the centre of mass: 0.5 with 3 kg and a centre at
  // (2, 0) gives 12.5.
  data.I = effective_.inertia + m * center.Dot(center);                 // Box2D wants it about the body origin
  // A small inertia can vanish in rounding beside the mass term, and SetMassData asserts that this
  // same difference is above zero.
  if (!(data.I - m * b2Dot(data.center, data.center) > 0)) data.I = 0;  // no rotation rather than a bad inertia
  body_->SetMassData(&data);
}

float Rigidbody2D::Mass() const { return body_ ? effective_.mass : mass; }
// Keeps the last worked-out value after the body is gone.
float Rigidbody2D::Inertia() const { return effective_.inertia; }

void Rigidbody2D::SetMass(float kilograms) {
  mass = kilograms;
  // With automatic mass left on, the given value would have no effect.
  useAutoMass = false;
  ApplySettings();
}

// Answers in the unmirrored local frame that the field uses, so an automatic centre is mirrored
// back first.
Vec2 Rigidbody2D::CenterOfMass() const {
  return useAutoCenterOfMass ? MirrorX(effective_.center, effectiveMirrored_) : centerOfMass;
}

void Rigidbody2D::SetCentreOfMass(Vec2 local) {
  if (!IsFinite(local)) return;
  centerOfMass = local;
  useAutoCenterOfMass = false;
  ApplySettings();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
  if (!body_) return transform().TransformPoint(CenterOfMass());
  // effective_.center is already mirrored and in the body's frame, so CenterOfMass() would be the
  // wrong input here.
  return ToVec2(body_->GetWorldPoint(ToB2(effective_.center)));
}

void Rigidbody2D::SetKinematic(bool kinematic) {
  bodyType = kinematic ? BodyType::kinematic : BodyType::dynamic;
  ApplySettings();
}

// A kinematic body goes on moving at its velocity, so changing the type alone would not stop it.
void Rigidbody2D::Freeze() {
  SetKinematic(true);
  SetVelocity({0, 0});
  SetAngularVelocity(0);
}

// ---- motion ------------------------------------------------------------------------------

Vec2 Rigidbody2D::Velocity() const { return body_ ? ToVec2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!IsFinite(velocity)) return;
  // Serves a body still to be created; while one exists, the getter reads the body and ReleaseBody
  // overwrites this.
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * RAD_TO_DEG : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

// A force lasts for one step, as Box2D clears it afterwards, so a steady push has to be added
// every step. It wakes a sleeping body, and does nothing to a kinematic one or without a body.
void Rigidbody2D::AddForce(Vec2 force) {
  if (body_ && IsFinite(force)) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque) {
  if (body_ && std::isfinite(torque)) body_->ApplyTorque(torque, true);
}

// Changes the velocity at once, whatever the step length: 10 N s on 2 kg adds 5 m/s.
void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (body_ && IsFinite(impulse)) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

// An impulse whose line misses the centre of mass also makes the body spin.
void Rigidbody2D::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
  if (body_ && IsFinite(impulse) && IsFinite(worldPoint))
    body_->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

Vec2 Rigidbody2D::Position() const { return body_ ? ToVec2(body_->GetPosition()) : transform().Position().XY(); }

float Rigidbody2D::Rotation() const {
  return body_ ? WrapDegrees(body_->GetAngle() * RAD_TO_DEG) : transform().Rotation();
}

// ---- the step ------------------------------------------------------------------------------

bool Rigidbody2D::ParentMirrored() const {
  const GameObject* parent = transform().Parent();
  return parent && parent->transform().WorldMirrored();
}

// The nearest ancestor with a live body; a Rigidbody2D without one is passed over.
Rigidbody2D* Rigidbody2D::AncestorBody() const {
  for (GameObject* o = transform().Parent(); o; o = o->transform().Parent())
    if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->HasBody()) return body;
  return nullptr;
}

void Rigidbody2D::SyncFromScene() {
  if (!body_) return;
  ApplySettings();
  const bool parentMirrored = ParentMirrored();
  const bool mirrored = transform().WorldMirrored();
  // An ancestor's flip mirrors the body too; a re-parenting that keeps the world pose does not.
  const bool carriedOver = parentMirrored != parentMirrored_ && mirrored != worldMirrored_;
  // Flipping a parent changes both flags and reflects the motion. Flipping the object itself
  // changes only its own flag, so its velocity stays and just the mass data follows below.
  if (transform().MovedByCode() || carriedOver) Teleport(carriedOver);
  parentMirrored_ = parentMirrored;
  if (mirrored != worldMirrored_) {
    worldMirrored_ = mirrored;
    KeepingMotion([this] { ApplyMassData(); });  // a custom centre of mass mirrors with the body
  }
}

void Rigidbody2D::Teleport(bool reflect) {
  const Vec2 position = transform().Position().XY();
  const float degrees = transform().Rotation();
  if (!IsFinite(position) || !std::isfinite(degrees)) {
    LogWarning("\"" + gameObject().name + "\" was moved to a position that is not a number; its body stays");
    return;
  }
  // The nearest equivalent angle keeps joint angles continuous.
  const float current = body_->GetAngle();
  // From 361 degrees, a target of 5 becomes 365 rather than a jump back of 356.
  const float angle = current + DeltaAngle(current * RAD_TO_DEG, degrees) * DEG_TO_RAD;
  // Must precede SetTransform, since it reads the old origin, angle and centre from the body.
  if (reflect) ReflectMotion(position, angle);
  body_->SetTransform(ToB2(position), angle);
  // SetTransform does not wake a sleeping body, which could otherwise hang in the air at its new
  // place.
  body_->SetAwake(true);
  // Snaps both poses, so interpolation shows a jump and not a slide across the scene.
  RecordPose(true);
}

// An ancestor's mirroring carried the body over to the other side. Its motion is reflected about
// the same axis, measured against the nearest ancestor body, which keeps its own motion: a
// running fighter's rig flips with it instead of flying backwards.
void Rigidbody2D::ReflectMotion(Vec2 newOrigin, float newAngle) {
  const Vec2 oldOrigin = ToVec2(body_->GetPosition());
  // The mirror line's direction follows from the old and new angles. With both at 0 it is -90
  // degrees, a vertical line, so c = -1 and s = 0, and reflectVector turns (3, 1) into (-3, 1).
  const float axis = 0.5f * (newAngle + body_->GetAngle()) - 0.5f * PI;
  const float c = std::cos(2 * axis), s = std::sin(2 * axis);
  auto reflectVector = [&](Vec2 v) { return Vec2{c * v.x + s * v.y, s * v.x - c * v.y}; };
  // The mirror line passes halfway between the origins: with both angles 0, going from x = 1 to x
  // = -1 puts it at x = 0, and a centre at 1.2 lands on -1.2.
  const Vec2 middle = (oldOrigin + newOrigin) * 0.5f;
  const Vec2 center = ToVec2(body_->GetWorldCenter());
  const Vec2 newCenter = middle + reflectVector(center - middle);

  const Rigidbody2D* frame = AncestorBody();
  auto frameVelocity = [&](Vec2 point) {
    return frame ? ToVec2(frame->body_->GetLinearVelocityFromWorldPoint(ToB2(point))) : Vec2{};
  };
  const float frameSpin = frame ? frame->body_->GetAngularVelocity() : 0;
  const Vec2 velocity = ToVec2(body_->GetLinearVelocity());
  // Only the velocity relative to the ancestor is reflected. If a non-spinning ancestor moves at 5
  // and this body at 6, the difference of 1 becomes -1 and the result is 4; without an ancestor
  // body it would be -6.
  body_->SetLinearVelocity(ToB2(frameVelocity(newCenter) + reflectVector(velocity - frameVelocity(center))));
  // The relative spin changes sign: f - (w - f) = 2f - w, so 3 beside an ancestor's 1 becomes -1.
  body_->SetAngularVelocity(2 * frameSpin - body_->GetAngularVelocity());
}

void Rigidbody2D::RecordPose(bool snap) {
  const Vec2 position = ToVec2(body_->GetPosition());
  // Kept unwrapped, so that blending two steps turns the way the body turned; wrapping is left to
  // the output.
  const float degrees = body_->GetAngle() * RAD_TO_DEG;
  previousPosition_ = snap ? position : currentPosition_;
  previousDegrees_ = snap ? degrees : currentDegrees_;
  currentPosition_ = position;
  currentDegrees_ = degrees;
}

void Rigidbody2D::WritePose() {
  if (!body_) return;
  RecordPose(false);
  // Counts on the world calling parents first: a child placed before its parent would be carried
  // off when the parent moves.
  transform().SetWorldPoseFromPhysics(currentPosition_, WrapDegrees(currentDegrees_));
}

bool Rigidbody2D::InterpolatedPose(float alpha, Vec2* position, float* degrees) const {
  if (!body_) return false;
  // Clamped, so a pose is never extrapolated beyond the last two steps. Either output pointer may
  // be null.
  const float t = Clamp01(alpha);
  if (position) *position = Lerp(previousPosition_, currentPosition_, t);
  if (degrees) *degrees = WrapDegrees(LerpUnclamped(previousDegrees_, currentDegrees_, t));
  return true;
}

}  // namespace eng
