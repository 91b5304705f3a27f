#pragma once
#include <functional>

#include "engine/core/Collision.h"
#include "engine/core/Ref.h"

namespace eng {

class Fields;
class GameObject;
class Transform;

/// Which clock a timed call waits on.
enum class TimeBase { game, real };

/// Behaviour attached to a GameObject. Hooks have empty bodies; override what you need.
/// `enabled` false stops the three ticks; contact hooks and direct calls still run.
class Component : public Object {
 public:
  ~Component() override = default;

  virtual const char* TypeName() const = 0;
  /// Lists tunables (f("name", field)), working state (f.State) and actions (f.Action).
  virtual void Reflect(Fields&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(const Collision&) {}
  virtual void OnTriggerStay(const Collision&) {}
  virtual void OnTriggerExit(const Collision&) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool Started() const { return started_; }
  /// Destroyed during this frame; removed at its end.
  bool DestroyPending() const { return destroyPending_; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  template <class T>
  T* GetComponent() const;

  /// Runs fn once after delay seconds of game (scaled) or real time. Dies with the component.
  void Invoke(std::function<void()> fn, float delay, TimeBase base = TimeBase::game);
  /// Runs fn after delay, then every interval seconds.
  void InvokeRepeating(std::function<void()> fn, float delay, float interval, TimeBase base = TimeBase::game);
  /// Cancels everything this component scheduled.
  void CancelInvoke();
  bool IsInvoking() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class ObjectBuilder;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyPending_ = false;
};

/// Declares the type name of a component class; use inside the class body.
#define TB_COMPONENT(Type)                                \
 public:                                                  \
  static constexpr const char* StaticTypeName = #Type;    \
  const char* TypeName() const override { return #Type; } \
                                                          \
 private:

}  // namespace eng
