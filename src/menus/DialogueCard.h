#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/DialogueStruct.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

/// A speech card: the speaker's portrait, name and line.
class DialogueCard : public eng::Component {
  TB_COMPONENT(DialogueCard)
 public:
  using DialogueStruct = ::DialogueStruct;

  eng::Ref<eng::Image> image;
  eng::Ref<eng::Text> nameText;
  eng::Ref<eng::Text> dialogueText;

  /// Shows the line; which side the card stands on is the caller's choice of card.
  void SetDialogue(const DialogueStruct& line);

  void Reflect(eng::Fields& f) override;
};
