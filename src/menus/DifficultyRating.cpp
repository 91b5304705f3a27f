/*
 * Turns a strength ratio into a band, and a band into a word and a colour. The bar fill is
 * computed from the ratio directly, so it moves smoothly within a band.
 */
#include "menus/DifficultyRating.h"

#include <algorithm>

#include "engine/core/Fields.h"

// The first bound that holds wins, so the four bounds must ascend. By default 1.45 is still normal
// and 1.5 is hard.
DifficultyRating::Difficulty DifficultyRating::BandOf(float ratio) const {
  if (ratio <= easyPercentage) return Difficulty::easy;
  if (ratio <= normalPercentage) return Difficulty::normal;
  if (ratio <= hardPercentage) return Difficulty::hard;
  if (ratio <= extremePercentage) return Difficulty::extreme;
  return Difficulty::impossible;
}

std::string DifficultyRating::Word(Difficulty band) const {
  switch (band) {
    case Difficulty::easy: return easyString;
    case Difficulty::normal: return normalString;
    case Difficulty::hard: return hardString;
    case Difficulty::extreme: return extremeString;
    case Difficulty::impossible: return impossibleString;
  }
  return "Error";
}

eng::Color DifficultyRating::Colour(Difficulty band) const {
  switch (band) {
    case Difficulty::easy: return easyColour;
    case Difficulty::normal: return normalColour;
    case Difficulty::hard: return hardColour;
    case Difficulty::extreme: return extremeColour;
    case Difficulty::impossible: return impossibleColour;
  }
  return {0, 0, 0, 0};
}

// Maps the span from the easy to the extreme bound onto 0.2 to 1, so the two bounds must differ.
// By default a ratio of 1.6 gives 0.65 / 1.3 * 0.8 + 0.2 = 0.6. The result is not capped at the
// top.
float DifficultyRating::BarFill(float ratio) const {
  return std::max(0.0f, ratio - easyPercentage) * (1 / (extremePercentage - easyPercentage)) * 0.8f + 0.2f;
}

void DifficultyRating::Reflect(eng::Fields& f) {
  f("easyColour", easyColour);
  f("normalColour", normalColour);
  f("hardColour", hardColour);
  f("extremeColour", extremeColour);
  f("impossibleColour", impossibleColour);
  f("easyPercentage", easyPercentage);
  f("normalPercentage", normalPercentage);
  f("hardPercentage", hardPercentage);
  f("extremePercentage", extremePercentage);
  f("easyString", easyString);
  f("normalString", normalString);
  f("hardString", hardString);
  f("extremeString", extremeString);
  f("impossibleString", impossibleString);
}
