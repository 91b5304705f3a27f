#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// The home screen's "quit?" question: Escape or the quit button shows it, Escape again or
/// "No" hides it, "Yes" quits.
class QuitPrompt : public eng::Component {
  TB_COMPONENT(QuitPrompt)
 public:
  eng::Ref<eng::GameObject> panel;  ///< the question with its two buttons, hidden until asked

  void Ask();
  void Stay();
  void Quit();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
