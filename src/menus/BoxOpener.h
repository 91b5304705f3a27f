#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "progression/WeaponManager.h"

namespace eng {
class AudioSource;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class Shaker;
class TopBar;

/// The box-opening scene: draws the reward of the chosen box at once, applies it, takes the gold
/// and saves; then shakes the box, bursts it open, turns the card over and returns to the box menu.
class BoxOpener : public eng::Component {
  TB_COMPONENT(BoxOpener)

 public:
  enum class BoxRarity : int { none = -1, regular = 0, rare = 1, epic = 2, legendary = 3 };
  static constexpr int BOX_KINDS = 4;

  /// Draw weights of one box kind.
  struct Probability {
    float suit, common, rare, epic, legendary;
  };

  /// Gold price by box kind.
  static constexpr std::array<int, BOX_KINDS> costs{100, 400, 1000, 3000};

  std::string lastSceneName = "BoxMenu";  ///< the scene to return to
  eng::Ref<eng::Image> boxImage;
  eng::Ref<eng::Image> cardImage;
  eng::Ref<eng::Text> cardText;
  eng::Ref<TopBar> topBar;     ///< counts the price off the gold; may be absent
  eng::Ref<Shaker> boxShaker;  ///< its offset, in layout units, moves the box while it shakes
  eng::Ref<eng::Text> nameText;
  eng::Ref<eng::Text> rarityText;
  eng::Ref<eng::Image> burst;  ///< rays behind the card as the box opens; optional
  float shakeTime = 2;         ///< s of game time
  float originalYPos = 200;    ///< the box's vertical place and scale as it opens, layout units
  float originalScale = 1;
  float finalYPos = -200;  ///< ... and after the animation
  float finalScale = 0.5f;
  float animationTime = 1;  ///< s
  float backTime = 3;       ///< s the result stays before the box menu returns
  std::string alreadyOwnedText = "Try Again";
  std::string newText = "New!";
  std::string upgradedText = "Upgraded to Level ";
  std::vector<eng::SpriteRef> unopenedSprites;  ///< by box kind
  std::vector<eng::SpriteRef> openedSprites;
  eng::Ref<eng::AudioSource> openSound;
  eng::Color suit{1, 1, 1, 1};
  eng::Color common{0.1254902f, 0.8745098f, 0.39607844f, 1};
  eng::Color rare{0.1254902f, 0.654902f, 0.8745098f, 1};
  eng::Color epic{0.8745098f, 0.1254902f, 0.2509804f, 1};
  eng::Color legendary{1, 0.8745098f, 0.1254902f, 1};
  std::string suitString = "Suit";
  std::string commonString = "Common Weapon";
  std::string rareString = "Rare Weapon";
  std::string epicString = "Epic Weapon";
  std::string legendaryString = "Legendary Weapon";
  std::vector<Probability> probabilities{
      {0.2f, 0.7f, 0.08f, 0.018f, 0.002f}, {0, 0, 0.8f, 0.18f, 0.02f}, {0, 0, 0, 0.9f, 0.1f}, {0, 0, 0, 0, 1}};

  /// One element, each with equal chance.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
  }
  std::string GetWeaponRarityString(WeaponManager::Rarity rarity) const;
  eng::Color GetWeaponRarityColour(WeaponManager::Rarity rarity) const;

  /// Draws the reward of a box kind into isSuit and id; false when its pool is empty.
  bool GetRewards(BoxRarity kind);
  /// Applies the drawn reward to the save, takes the price of the box kind and saves.
  void Save(BoxRarity kind);

  void StartAnimation();
  void Back();

  bool IsSuit() const { return isSuit; }
  int Id() const { return id; }
  bool AlreadyOwned() const { return alreadyOwned; }
  bool Upgraded() const { return upgraded; }

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

 private:
  enum class Phase { idle, shaking, opening };

  /// The identifiers of a draw category: 0 suits, then weapons of rarity category - 1.
  std::vector<int> Pool(int category) const;
  void ChangeGraphics(BoxRarity kind);
  std::string CardLabel() const;
  void ShowRewardName();
  void PlaceBox(float t);
  eng::RectTransform* BoxRect() const;

  bool isSuit = false;
  int id = 0;
  bool alreadyOwned = false;
  bool upgraded = false;
  int newLevel = 0;  // the drawn weapon's level after the box
  float timer = 0;   // s since the card animation began
  Phase phase = Phase::idle;
};
