#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Ref.h"

namespace eng {
class HorizontalLayoutGroup;
class ProgressBar;
}  // namespace eng
class ComboText;
class HealthBar;
class Ninja;
class PlayerLabel;
class SideMarker;

/// One player's half of a fight: the fighter, the templates it came from and the HUD that
/// shows it.
struct MatchSide {
  eng::TemplateRef ninja;   ///< the fighter template (the suit's)
  eng::TemplateRef weapon;  ///< the rig template (the weapon's)
  eng::Ref<Ninja> fighter;
  eng::Ref<HealthBar> health;
  eng::Ref<eng::ProgressBar> comboBar;
  eng::Ref<ComboText> comboText;
  eng::Ref<eng::HorizontalLayoutGroup> perks;  ///< the HUD row of perk displays
  eng::Ref<PlayerLabel> label;                 ///< the name on the side's health bar
  eng::Ref<SideMarker> marker;                 ///< the tag over the side's fighter, made at link
  bool won = false;
  bool isAI = true;
  /// The fighter whose signals the match listens to, so linking again never listens twice.
  eng::Ref<Ninja> listenedTo;
};
