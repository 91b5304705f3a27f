#pragma once
#include "engine/core/Component.h"

/// A bomb's blast: it hurts every fighter its collider touches as the contact begins, unless
/// that fighter is still hurt or invincible. Its template removes it once its animation has
/// played, and its collider sets the blast radius.
class Explosion : public eng::Component {
  TB_COMPONENT(Explosion)
 public:
  float damage = 15;  ///< health points taken from a fighter it touches, before defence

  void Start() override { SetEnabled(false); }
  void OnCollisionEnter(const eng::Collision& collision) override { Strike(collision); }
  void OnTriggerEnter(const eng::Collision& collision) override { Strike(collision); }
  void Reflect(eng::Fields& f) override;

 private:
  void Strike(const eng::Collision& collision) const;
};
