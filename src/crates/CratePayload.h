#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
class Ninja;

/// What a crate gives the fighter that touches it, with its body or with a piece of its
/// weapon. It sits beside the Crate on the crate's object and acts in its contact handler.
class CratePayload : public eng::Component {
 public:
  eng::TemplateRef shockwaveEffect;  ///< shown where the crate was taken

  /// The fighter that a contact with this object counts for: the fighter on it, or the
  /// fighter that a weapon piece (a child of its fighter) belongs to; none otherwise.
  static Ninja* Collector(eng::GameObject* touched);

  void Start() override { SetEnabled(false); }
  void OnCollisionEnter(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 protected:
  virtual void Collect(Ninja& collector) = 0;
  /// A timed buff: unless the fighter already held it (its factor was only replaced and the
  /// crate stays), the effect that ends it rides on the fighter and the crate is used up.
  void GrantBuff(bool alreadyHeld, const eng::TemplateRef& effect, char16_t id, Ninja& collector);
  /// The crate is used up: it goes with a shockwave and a small shake.
  void UseUp();
};
