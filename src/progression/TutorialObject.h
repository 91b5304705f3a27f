#pragma once
#include "engine/core/Component.h"

/// Marks an object that only the tutorial shows: it is removed when the tutorial is off.
class TutorialObject : public eng::Component {
  TB_COMPONENT(TutorialObject)
 public:
  void Start() override;
};
