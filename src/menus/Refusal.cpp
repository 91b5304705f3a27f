/*
 * Runs a timed message and a shake side by side. Refuse starts both; a delayed call puts the
 * message back, while Update drives the shake and is enabled only for that time. Each borrows
 * something from the screen, the label's text and colour or the price's position, and keeps the
 * original to give back.
 */
#include "menus/Refusal.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(Refusal);

void Refusal::Reflect(eng::Fields& f) {
  f("message", message);
  f("messageColour", messageColour);
  f("sound", sound);
  f("showSeconds", showSeconds).Unit("s").AtLeast(0);
  f("shakeSeconds", shakeSeconds).Unit("s").AtLeast(0);
  f("shakeDistance", shakeDistance);
  f("shakeFrequency", shakeFrequency).Unit("Hz");
  f.State("showing", showing);
}

void Refusal::Refuse(const std::string& reason, eng::RectTransform* price) {
  if (sound) sound->Play();
  ShowReason(reason);
  // Puts a price that is still shaking back in place first; otherwise its displaced position would
  // be recorded below as its rest position.
  StopShaking();
  if (price == nullptr) return;
  shaking = price;
  restPosition = price->anchoredPosition;
  shakeStart = eng::Time::RealtimeSinceStartup();
  SetEnabled(true);
}

void Refusal::ShowReason(const std::string& reason) {
  if (!message) return;
  // Saved only when no reason is showing: on a second refusal the label still holds the first
  // reason, which would otherwise be restored as its own text.
  if (!showing) {
    ownText = message->text;
    ownColour = message->color;
  }
  showing = true;
  shownReason = reason;
  message->text = reason;
  message->color = messageColour;
  // Drops the restore still pending from an earlier refusal, so the new reason stays for its full
  // showSeconds.
  CancelInvoke();
  // Real time, like the shake: the menus may run while a fight's time is still slowed.
  Invoke([this] { RestoreMessage(); }, showSeconds, eng::TimeBase::real);
}

// A screen that wrote its own text into the label meanwhile keeps it.
void Refusal::RestoreMessage() {
  if (!showing || !message) return;
  showing = false;
  if (message->text == shownReason) message->text = ownText;
  message->color = ownColour;
}

// A swing that narrows to nothing over the shake's time.
void Refusal::Update() {
  const double elapsed = eng::Time::RealtimeSinceStartup() - shakeStart;
  // Also guards the division below: with shakeSeconds 0 the shake ends here.
  if (!shaking || elapsed >= shakeSeconds) {
    StopShaking();
    return;
  }
  // Falls from 1 to 0: halfway through, a shakeDistance of 16 allows a swing of 8 at most.
  const double fade = 1 - elapsed / shakeSeconds;
  const double swing = std::sin(2 * std::numbers::pi * shakeFrequency * elapsed) * shakeDistance * fade;
  shaking->anchoredPosition = {restPosition.x + static_cast<float>(swing), restPosition.y};
}

void Refusal::StopShaking() {
  if (shaking) shaking->anchoredPosition = restPosition;
  shaking = nullptr;
  SetEnabled(false);
}
