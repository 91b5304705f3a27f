#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Eclipse;

/// The boss's eyes: they shift a little towards the boss's opponent.
class Eyes : public eng::Component {
  TB_COMPONENT(Eyes)
 public:
  eng::Ref<Eclipse> eclipse;
  float movementAmount = 0.07f;  ///< m the eyes move from their rest place

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  eng::Vec2 originalPosition;
};
