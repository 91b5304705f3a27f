#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Fields;
}

/// How hard a fight looks from the ratio of the opponent's strength to the player's: five bands
/// with a word and a colour each, and the fill of a difficulty bar. The briefing and the quick
/// match share it; their scenes tune the bands through the fields of their component.
struct DifficultyRating {
  enum class Difficulty { easy = 0, normal = 1, hard = 2, extreme = 3, impossible = 4 };

  eng::Color easyColour{0, 1, 0, 1};
  eng::Color normalColour{1, 0.8f, 0, 1};
  eng::Color hardColour{1, 0.4f, 0, 1};
  eng::Color extremeColour{1, 0, 0, 1};
  eng::Color impossibleColour{0.5f, 0, 1, 1};
  float easyPercentage = 0.95f;  ///< upper bounds of the bands, ratios; a bound belongs to the lower band
  float normalPercentage = 1.45f;
  float hardPercentage = 1.75f;
  float extremePercentage = 2.25f;
  std::string easyString = "Easy";
  std::string normalString = "Normal";
  std::string hardString = "Hard";
  std::string extremeString = "Extreme";
  std::string impossibleString = "Impossible";

  Difficulty BandOf(float ratio) const;
  /// The band's word; "Error" for a value outside the bands.
  std::string Word(Difficulty band) const;
  /// The band's colour; clear (0, 0, 0, 0) for a value outside the bands.
  eng::Color Colour(Difficulty band) const;
  /// 0.2 at or below the easy bound, 1 at the extreme bound, above 1 beyond it.
  float BarFill(float ratio) const;

  /// Lists the tunables under their own names in the owning component's fields.
  void Reflect(eng::Fields& f);
};
