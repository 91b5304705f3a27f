#pragma once
#include <cstdint>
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
  /// The per-frame and contact hooks. The empty base version of a hook notes on its first call
  /// that this component does not use it, so the engine stops calling it there.
  enum class Hook : uint16_t {
    update = 1 << 0,
    fixedUpdate = 1 << 1,
    lateUpdate = 1 << 2,
    collisionEnter = 1 << 3,
    collisionStay = 1 << 4,
    collisionExit = 1 << 5,
    triggerEnter = 1 << 6,
    triggerStay = 1 << 7,
    triggerExit = 1 << 8,
  };

  ~Component() override = default;

  virtual const char* TypeName() const = 0;
  /// Lists tunables (f("name", field)), working state (f.State) and actions (f.Action).
  virtual void Reflect(Fields&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { Unused(Hook::update); }
  virtual void FixedUpdate() { Unused(Hook::fixedUpdate); }
  virtual void LateUpdate() { Unused(Hook::lateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) { Unused(Hook::collisionEnter); }
  virtual void OnCollisionStay(const Collision&) { Unused(Hook::collisionStay); }
  virtual void OnCollisionExit(const Collision&) { Unused(Hook::collisionExit); }
  virtual void OnTriggerEnter(const Collision&) { Unused(Hook::triggerEnter); }
  virtual void OnTriggerStay(const Collision&) { Unused(Hook::triggerStay); }
  virtual void OnTriggerExit(const Collision&) { Unused(Hook::triggerExit); }

  /// False once the hook was found to be the empty base one.
  bool Uses(Hook hook) const { return (unusedHooks_ & static_cast<uint16_t>(hook)) == 0; }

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

 protected:
  /// For a hook that only places what is drawn: true in a run that shows nothing (simulated
  /// matches), and the hook is not called there again.
  bool Unseen(Hook hook);

 private:
  friend class GameObject;
  friend class Scene;
  friend class ObjectBuilder;
  void Unused(Hook hook);

  GameObject* owner_ = nullptr;
  uint64_t order_ = 0;  // place in the scene's creation order, which the ticks keep
  uint16_t unusedHooks_ = 0;
  uint8_t ticking_ = 0;  // the tick hooks whose lists hold this component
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
