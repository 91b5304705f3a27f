#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The dialogue that tells how much gold and silver a grant paid.
class SuccessDialogueBox : public eng::Component {
  TB_COMPONENT(SuccessDialogueBox)

 public:
  eng::Ref<eng::Text> goldText;
  eng::Ref<eng::Text> silverText;

  void SetText(int gold, int silver);

  void Reflect(eng::Fields& f) override;
  void Start() override { SetEnabled(false); }
};
