#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

/// The settings switch between full screen and a window. The engine remembers the choice with
/// the window's size (F11 and Alt+Enter switch the same state).
class FullscreenSwitch : public eng::Component {
  TB_COMPONENT(FullscreenSwitch)
 public:
  eng::Ref<eng::Toggle> toggle;

  /// The switch moved: changes the window.
  void SetFullscreen(bool fullscreen);

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
