#include "match/PlayerLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(PlayerLabel);

// Two computers would both be "CPU"; each then gets a name of its own.
const std::string& PlayerLabel::Show(bool human, bool opponentHuman, eng::Color colour) {
  const std::string& label = human ? humanLabel : opponentHuman ? computerLabel : computerPairLabel;
  if (text) text->text = label;
  if (fill) fill->color = colour;
  return label;
}

void PlayerLabel::Start() { SetEnabled(false); }

void PlayerLabel::Reflect(eng::Fields& f) {
  f("text", text);
  f("fill", fill);
  f("humanLabel", humanLabel);
  f("computerLabel", computerLabel);
  f("computerPairLabel", computerPairLabel);
}
