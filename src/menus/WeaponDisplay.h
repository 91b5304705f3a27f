#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/WeaponManager.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng
class WeaponDisplayManager;

/// One card of the armory grid: the weapon's picture, its name in its rarity colour, its level,
/// and a padlock over a weapon the player does not own.
class WeaponDisplay : public eng::Component {
  TB_COMPONENT(WeaponDisplay)
 public:
  WeaponManager::WeaponInfo info;
  eng::Ref<WeaponDisplayManager> manager;
  eng::Ref<eng::Image> background;  ///< the highlight behind the card
  eng::Ref<eng::Image> card;
  eng::Ref<eng::Text> nameTxt;
  eng::Ref<eng::Text> levelTxt;
  eng::TemplateRef lockedImage;      ///< the padlock laid over a weapon not owned
  float transparency = 0.24705882f;  ///< alpha of the background while selected
  eng::Ref<eng::AudioSource> switchSuccessful;
  eng::Ref<eng::AudioSource> switchFailed;

  void SetWeapon(const WeaponManager::WeaponInfo& weapon, bool showLevel = true);
  void Refresh();
  void SetSelected(bool selected);
  /// Mirrors the card picture.
  void Flip();
  /// A tap on the card: picks an owned weapon, refuses one that is not.
  void Tap();
  bool Owned() const { return owned; }

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  bool owned = true;
  bool showLevel = true;
};
