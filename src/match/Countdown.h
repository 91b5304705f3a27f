#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {
class Text;
}
class TimeController;

/// Opens a fight: freezes time and counts "3", "2", "1", "FIGHT!" with a growing label, one
/// interval each, then lets time run and removes itself.
class Countdown : public eng::Component {
  TB_COMPONENT(Countdown)
 public:
  /// The countdown moves on by one sixtieth of a second per frame, whatever the frame rate.
  static constexpr float STEP = 0.016666668f;
  /// Real seconds between passes: half a frame at 60 frames/s, so each pass runs at the next frame.
  static constexpr float STEP_WAIT = 0.008333334f;
  static constexpr float MIN_LABEL_SCALE = 0.01f;  ///< label scale factor right after a change

  /// A new text appeared on the label: "3", "2", "1", then the message.
  eng::Signal<const std::string&> shown;

  eng::Ref<eng::Text> text;
  int countdownNumber = 3;  ///< the first number shown, count; 0 shows the message, below 0 the fight starts
  std::string message = "FIGHT!";
  float intervalTime = 1;  ///< how long each number stays, s; time here is one STEP per frame, so 1 is 60 frames
  float growTime = 0.5f;   ///< time for the label to grow to full size after a change, s, counted the same way

  /// Advances the countdown by t seconds.
  void Process(float t);

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  static TimeController* Clock();
  void RunStep();
  void ShowLabel(float scale);
  void ShowText(const std::string& label);

  float timer = 0;
  std::string shownText;  // the label's text, kept here too so a countdown without a label still signals
};
