#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/SuitManager.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng
class SuitDisplayManager;

/// One card of the wardrobe grid: the suit's picture and name, black when not owned.
class SuitDisplay : public eng::Component {
  TB_COMPONENT(SuitDisplay)
 public:
  SuitManager::SuitInfo info;
  eng::Ref<SuitDisplayManager> manager;
  eng::Ref<eng::Image> background;  ///< the highlight behind the card
  eng::Ref<eng::Image> image;
  eng::Ref<eng::Text> nameTxt;
  float transparency = 0.24705882f;  ///< alpha of the background while selected
  eng::Ref<eng::AudioSource> switchSuccessful;
  eng::Ref<eng::AudioSource> switchFailed;

  void SetSuit(const SuitManager::SuitInfo& suit);
  void SetSelected(bool selected);
  /// Mirrors the picture, so it faces the other way.
  void Flip();
  /// A tap on the card: picks an owned suit, refuses one that is not.
  void Tap();
  bool Owned() const { return owned; }

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  bool owned = true;
};
