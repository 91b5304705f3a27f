#pragma once
#include <functional>

#include "engine/core/BuiltFrom.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class PhysicsWorld;

/// A rigid body for its object, made in OnEnable and removed in OnDisable. Its colliders are the
/// Collider2D components on the object and on descendants without a body of their own.
/// Units: metres, seconds, kilograms; angles in degrees, counter-clockwise positive.
/// Fields may be written at any time; they reach Box2D at once through the setters, else at the
/// next physics step. Changes of the mass data keep the velocity and angular velocity.
class Rigidbody2D final : public Component {
  TB_COMPONENT(Rigidbody2D)

 public:
  enum class BodyType { dynamic, kinematic };

  BodyType bodyType = BodyType::dynamic;  // kinematic: moved by velocity only, deaf to forces and gravity
  float mass = 1;                         // kg, unless useAutoMass
  bool useAutoMass = false;               // mass from the colliders' densities and areas
  float gravityScale = 1;
  float drag = 0;                   // linear damping, 1/s
  float angularDrag = 0.05f;        // angular damping, 1/s
  Vec2 centerOfMass;                // in the body's frame, metres; used unless useAutoCenterOfMass
  bool useAutoCenterOfMass = true;  // centre of mass from the colliders
  float inertia = 0;                // kg m^2 about the centre of mass; 0: from the colliders
  bool fixedRotation = false;
  bool bullet = false;      // continuous collision against other moving bodies
  bool allowSleep = false;  // fighters must never fall asleep

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Linear velocity of the centre of mass, m/s.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise positive.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Newtons at the centre of mass, acting over the next step only.
  void AddForce(Vec2 force);
  /// Newton metres, counter-clockwise positive, acting over the next step only.
  void AddTorque(float torque);
  /// Newton seconds at the centre of mass, acting at once.
  void AddImpulse(Vec2 impulse);
  void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);

  /// kg; the computed value when useAutoMass.
  float Mass() const;
  void SetMass(float kilograms);
  /// kg m^2 about the centre of mass.
  float Inertia() const;
  /// Centre of mass in the body's unmirrored frame (what SetCentreOfMass takes).
  Vec2 CenterOfMass() const;
  /// Fixes the centre of mass; it survives kinematic switches and collider changes, and a mirrored
  /// body uses it with x negated.
  void SetCentreOfMass(Vec2 local);
  Vec2 WorldCenterOfMass() const;

  bool IsKinematic() const { return bodyType == BodyType::kinematic; }
  /// A kinematic body keeps its velocity and ignores forces and gravity.
  void SetKinematic(bool kinematic);
  /// Kinematic and at rest: the body hangs where it is until made dynamic again.
  void Freeze();

  /// The body's pose (the object's while there is no body). Rotation in [0, 360).
  Vec2 Position() const;
  float Rotation() const;

  // ---- used by the physics world and the colliders ------------------------------------------
  b2Body* Body() const { return body_; }
  bool HasBody() const { return body_ && !releasing_; }
  /// Before the simulation: applies field changes, teleports when moved by code, mirrors.
  void SyncFromScene();
  /// After the simulation: writes the pose to the object.
  void WritePose();
  bool InterpolatedPose(float alpha, Vec2* position, float* degrees) const;
  /// Runs a change of the fixtures, then re-applies the mass data, keeping the motion.
  void ChangeShapes(const std::function<void()>& change);
  /// Applies field changes to Box2D now.
  void ApplySettings();

 private:
  struct Settings {
    BodyType type;
    float gravityScale, drag, angularDrag;
    bool fixedRotation, bullet, allowSleep;
    float mass;
    bool useAutoMass;
    Vec2 centerOfMass;
    bool useAutoCenterOfMass;
    float inertia;
    bool SameMass(const Settings& o) const;
    bool operator==(const Settings&) const = default;
  };
  struct MassData {
    float mass = 1;
    Vec2 center;  // body frame
    float inertia = 0;
  };

  Settings CurrentSettings() const;
  /// Whether a field was written since the last look (then the settings are worked out again).
  bool FieldsChanged();
  void CreateBody();
  void ReleaseBody();
  void ApplyMassData();
  /// Runs change() and gives the body back its velocities (no std::function: it runs every
  /// time a setting changes, and must not allocate).
  template <class Change>
  void KeepingMotion(const Change& change);
  void Teleport(bool reflect);
  void ReflectMotion(Vec2 newOrigin, float newAngle);
  Rigidbody2D* AncestorBody() const;
  bool ParentMirrored() const;
  void RecordPose(bool snap);

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  bool releasing_ = false;
  Settings applied_{};
  BuiltFrom<BodyType, float, bool, float, float, float, Vec2, bool, float, bool, bool, bool> seenFields_;
  MassData effective_;
  bool effectiveMirrored_ = false;
  // Motion kept while there is no body, so a re-enabled body carries on.
  Vec2 velocity_;
  float angularVelocity_ = 0;
  // Mirroring as of the last step.
  bool worldMirrored_ = false;
  bool parentMirrored_ = false;
  // Poses of the last two steps, for the renderer.
  Vec2 previousPosition_, currentPosition_;
  float previousDegrees_ = 0, currentDegrees_ = 0;
};

}  // namespace eng
