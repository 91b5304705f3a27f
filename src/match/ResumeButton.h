#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

/// The pause menu's resume button: resumes the fight and closes the menu it belongs to.
class ResumeButton : public eng::Component {
  TB_COMPONENT(ResumeButton)
 public:
  eng::Ref<eng::GameObject> pauseMenu;

  void Resume();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
