#pragma once
#include <string>

#include "engine/core/Component.h"

/// A button that loads a scene. Leaving a fight through it restores normal time first, so a
/// paused fight never leaves time frozen. When the scene is not in the content (a screen not
/// built yet) the button on the same object is shown disabled instead of leading nowhere.
class LoadScene : public eng::Component {
  TB_COMPONENT(LoadScene)
 public:
  std::string sceneName = "Home";

  void Load();
  /// Loads the active scene again: a fight's restart with the same set-up.
  void Reload();

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  static void Go(const std::string& scene);
};
