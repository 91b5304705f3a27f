#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

/// The settings switch between full screen and a window. The choice is kept in the
/// preferences store and applied at start-up unless the command line chooses.
class FullscreenSwitch : public eng::Component {
  TB_COMPONENT(FullscreenSwitch)
 public:
  static constexpr const char* FULLSCREEN_KEY = "fs";  ///< flag int, like the other switches

  eng::Ref<eng::Toggle> toggle;

  /// The switch moved: changes the window and saves the choice.
  void SetFullscreen(bool fullscreen);
  /// Applies the saved choice to the running engine (windowed when none is saved).
  static void ApplySaved();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
