#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

/// What the wardrobe's and the armory's cards share: a picture and a name over a highlight that
/// marks the chosen card; a tap picks the card's item when the player owns it and refuses it
/// with a sound when not.
class CardDisplay : public eng::Component {
 public:
  eng::Ref<eng::Image> background;  ///< the highlight behind the card
  eng::Ref<eng::Image> picture;
  eng::Ref<eng::Text> nameTxt;
  float transparency = 0.24705882f;  ///< alpha of the background while selected
  eng::Ref<eng::AudioSource> switchSuccessful;
  eng::Ref<eng::AudioSource> switchFailed;
  eng::TemplateRef lockedImage;     ///< the padlock laid over an item not owned
  eng::Ref<eng::Text> howToGetTxt;  ///< tells on a locked card how to get its item

  void SetSelected(bool selected);
  /// Shows that picture in place of the item's own (the card of a random pick has none).
  void ShowPicture(const eng::SpriteRef& sprite);
  /// Mirrors the picture, so it faces the other way.
  void Flip();
  /// A tap on the card: picks an owned item, refuses one that is not.
  void Tap();
  bool Owned() const { return owned; }

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 protected:
  /// Tells the grid that the player picked this card's item.
  virtual void Picked() = 0;
  /// Marks the item as not owned: taps are refused, the padlock lies over the card and the card
  /// tells how to get the item.
  void Lock(const std::string& howToGet);

  bool owned = true;
};
