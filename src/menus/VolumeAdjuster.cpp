/*
 * Keeps a slider, a percentage text and the audio master volume in agreement. The audio system
 * holds the value: Start and RefreshText both read it from there.
 */
#include "menus/VolumeAdjuster.h"

#include <cfenv>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(VolumeAdjuster);

void VolumeAdjuster::Start() {
  SetEnabled(false);
  if (slider) slider->SetValue(eng::Audio::MasterVolume(), false);
  RefreshText();
}

void VolumeAdjuster::ChangeVolume(float volume) {
  eng::Audio::SetMasterVolume(volume);
  // Has to come after SetMasterVolume, because the text is made from the volume read back, not
  // from the argument.
  RefreshText();
  eng::Service<SaveGame>::Get().SaveExt();
}

std::string VolumeAdjuster::Percentage(float volume, const std::string& sign) {
  // nearbyint follows the rounding mode, which is to the nearest, halves to even.
  std::fesetround(FE_TONEAREST);
  // The cast alone would cut off the fraction: 0.999 gives 99.9, which rounds to 100 instead of
  // dropping to 99.
  return std::to_string(static_cast<int>(std::nearbyint(volume * 100.0f))) + sign;
}

void VolumeAdjuster::RefreshText() {
  if (text) text->text = Percentage(eng::Audio::MasterVolume(), percentageSign);
}

void VolumeAdjuster::Reflect(eng::Fields& f) {
  f("slider", slider);
  f("text", text);
  f("percentageSign", percentageSign);
  f.Action("ChangeVolume", &VolumeAdjuster::ChangeVolume);
}
