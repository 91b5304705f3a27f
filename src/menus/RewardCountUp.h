#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RewardManager;
class TopBar;

/// Lets the currency bar count up after each grant of the scene's reward manager.
class RewardCountUp : public eng::Component {
  TB_COMPONENT(RewardCountUp)

 public:
  eng::Ref<RewardManager> manager;
  eng::Ref<TopBar> topBar;  ///< empty: the scene's currency bar

  void Reflect(eng::Fields& f) override;
  void Start() override;
};
