#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

/// One level's button on the level select pages: locked until the level before it is cleared,
/// otherwise it opens the level's briefing. Marks tell a cleared level (and, on a normal level,
/// its cleared hardcore replay) and the next level to play.
class LevelSelectButton : public eng::Component {
  TB_COMPONENT(LevelSelectButton)
 public:
  int levelID = 0;  ///< negative for a hardcore level
  std::string levelMenu = "LevelMenu";
  eng::TemplateRef lockedImage;           ///< the padlock laid on a locked button, beside its number
  eng::TemplateRef clearedImage;          ///< laid on a cleared level
  eng::TemplateRef hardcoreClearedImage;  ///< laid on a normal level whose hardcore replay is cleared
  eng::TemplateRef nextImage;             ///< laid on the next level to play
  eng::Ref<eng::AudioSource> sound;

  /// Where a level stands in the player's progress.
  enum class Progress { locked, next, open, cleared };

  /// With `cleared` normal levels cleared and the hardcore chain cleared down to
  /// `hardcoreCleared` (0 or negative): the next level of each chain and every cleared one are open.
  static bool IsLocked(int levelID, int cleared, int hardcoreCleared);
  /// The same progress as IsLocked reads, told apart further.
  static Progress ProgressOf(int levelID, int cleared, int hardcoreCleared);
  void LoadLevel();

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  static constexpr float LOCKED_LABEL_ALPHA = 0.6f;
  void Lock();
};
