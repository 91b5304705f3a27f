#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/ControllerKind.h"

namespace eng {
class Button;
}

/// The quick match's choice of the computer that steers player 2: one button for each computer
/// opponent, named by its controller's word; the chosen one stands out, the others are dimmed. The choice is kept for
/// the next quick match; with a friend steering player 2 the row hides.
class ComputerStrength : public eng::Component {
  TB_COMPONENT(ComputerStrength)
 public:
  eng::TemplateRef buttonTemplate;               ///< one choice: a button with a text label
  eng::Ref<eng::GameObject> choices;             ///< where the buttons go; none: this object
  eng::Color otherColour{0.6f, 0.6f, 0.65f, 1};  ///< the tint of the buttons not chosen

  /// Chooses the computer by its controller class name; one not offered is ignored.
  void Pick(const std::string& className);
  /// The computer player 2 will be.
  ControllerKind Picked() const;

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  /// The computers offered, weakest first.
  static std::vector<ControllerKind> Offered();
  static bool IsOffered(ControllerKind kind);
  void Choose(ControllerKind kind);
  void ShowPicked();

  std::vector<eng::Ref<eng::Button>> buttons_;
  std::vector<ControllerKind> kinds_;
};
