#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// Opens a fight: freezes time and counts "3", "2", "1", "FIGHT!" with a growing label, one
/// interval each, then lets time run and removes itself.
class Countdown : public eng::Component {
  TB_COMPONENT(Countdown)
 public:
  /// The countdown moves on by one sixtieth of a second per frame, whatever the frame rate.
  static constexpr float STEP = 0.016666668f;
  static constexpr float STEP_WAIT = 0.008333334f;
  static constexpr float MIN_LABEL_SCALE = 0.01f;

  eng::Ref<eng::Text> text;
  int countdownNumber = 3;
  std::string message = "FIGHT!";
  float intervalTime = 1;
  float growTime = 0.5f;

  /// Advances the countdown by t seconds.
  void Process(float t);

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  void RunStep();
  void ShowLabel(float scale);

  float timer = 0;
};
