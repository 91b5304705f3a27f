#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class RectTransform;
class Text;
}  // namespace eng

/// Says no to a purchase the player cannot pay for: a label of the screen reads the reason for a
/// moment, the refusal sound plays and the price that was too high shakes.
class Refusal : public eng::Component {
  TB_COMPONENT(Refusal)
 public:
  eng::Ref<eng::Text> message;                      ///< reads the reason, then goes back to its own text
  eng::Color messageColour{0.7f, 0.08f, 0.08f, 1};  ///< dark red, for labels on cream
  eng::Ref<eng::AudioSource> sound;
  float showSeconds = 1.6f;    ///< s of real time the reason stays
  float shakeSeconds = 0.45f;  ///< s of real time
  float shakeDistance = 16;    ///< widest swing, layout units
  float shakeFrequency = 9;    ///< swings per second, Hz

  /// Shows the reason, plays the sound and shakes the price (may be null).
  void Refuse(const std::string& reason, eng::RectTransform* price);
  bool Showing() const { return showing; }

  void Start() override { SetEnabled(false); }
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ShowReason(const std::string& reason);
  void RestoreMessage();
  void StopShaking();

  bool showing = false;  // the message reads the reason
  std::string shownReason;
  std::string ownText;  // the message's text and colour before the reason
  eng::Color ownColour;
  eng::Ref<eng::RectTransform> shaking;  // the price on the move
  eng::Vec2 restPosition;                // its place when still
  double shakeStart = 0;                 // real time the shake began, s
};
