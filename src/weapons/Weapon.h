#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class Ninja;
class WeaponPerk;

/// One piece of a weapon rig: a body with its own colliders and a looping animation. It damages
/// the opposing fighter when a contact with that fighter's body begins and the hit rule allows it.
class Weapon : public eng::Component {
  TB_COMPONENT(Weapon)
 public:
  /// The piece's speed rose past swingSpeed; carries the speed, m/s.
  eng::Signal<float> swung;
  /// The piece began to cross a piece of the opposing fighter's weapon (weapons pass through
  /// each other, so this is told from the pieces' long axes, not from a contact).
  eng::Signal<> clashed;

  eng::Ref<eng::GameObject> ninja;  ///< the owning fighter, set by Init
  float damage = 10;                ///< what one hit takes, before the factors, HP
  std::vector<eng::SpriteRef> textures;
  eng::SpriteRef hurt1Tex;
  eng::SpriteRef hurt2Tex;
  float animFrameRate = 60;  ///< animation, frames/s
  eng::TemplateRef cutAnimation;
  eng::TemplateRef shockwave;
  std::string wallTag = "Wall";
  float swingSpeed = 16;         ///< speed from which the piece counts as swung, m/s
  float length = -1;             ///< length of the piece, m; negative: the height of the sprite, measured at Init
  float animTimer = 0;           ///< seconds into the animation loop
  float animSequenceLength = 0;  ///< seconds one loop lasts
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  bool disabled = false;
  bool disableNextFrame = false;
  std::vector<eng::Ref<WeaponPerk>> perks;
  bool touchingWall = false;
  bool started = false;
  eng::Ref<Ninja> lastHitNinja;

  /// Binds the piece to its fighter; the piece never strikes its own fighter.
  virtual void Init(eng::GameObject& owner);
  void Enable();
  void ChangeToHurt1();
  void ChangeToHurt2();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnCollisionStay(const eng::Collision& collision) override;
  void OnCollisionExit(const eng::Collision& collision) override;
  void OnTriggerStay(const eng::Collision& collision) override;
  void OnTriggerExit(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 protected:
  eng::Ref<Ninja> ninjaScript;
  eng::Ref<eng::Rigidbody2D> rb2d;  ///< the piece's body; Start requires it

 private:
  void SetUp();
  bool IsHit(const Ninja* struck) const;
  void Hit(Ninja& struck, const eng::Collision& collision);
  /// The cut and the shockwave at the contact point.
  void ShowHit(eng::Vec2 point);
  void SwitchOff();
  void FollowSwing();
  void FollowClash();
  bool Crosses(const Weapon& other) const;
  /// The piece's long axis in the world, its two ends.
  std::pair<eng::Vec2, eng::Vec2> Axis() const;
  float GetDamageMultiplier() const;
  static bool TriggerIsWall(const eng::Collision& collision, const std::string& tag);

  bool seen = true;       // false in a simulated match: no animation, no cut or shockwave
  bool swinging = false;  // faster than swingSpeed at the last step
  bool crossing = false;  // across an opposing piece at the last step
};
