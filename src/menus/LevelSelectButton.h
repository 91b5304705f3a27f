#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

/// One level's button on the level select pages: locked until the level before it is cleared,
/// otherwise it opens the level's briefing.
class LevelSelectButton : public eng::Component {
  TB_COMPONENT(LevelSelectButton)
 public:
  int levelID = 0;  ///< negative for a hardcore level
  std::string levelMenu = "LevelMenu";
  eng::TemplateRef lockedImage;  ///< shown on a locked button instead of its children
  eng::Ref<eng::AudioSource> sound;

  /// With `cleared` normal levels cleared and the hardcore chain cleared down to
  /// `hardcoreCleared` (0 or negative): the next level of each chain and every cleared one are open.
  static bool IsLocked(int levelID, int cleared, int hardcoreCleared);
  void LoadLevel();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
