#pragma once
#include "engine/core/Component.h"

/// A crate's parachute. Folding squashes it, its width twice as fast as its height (the width
/// passes through zero and flips), until it is flat enough to go.
class Parachute : public eng::Component {
  TB_COMPONENT(Parachute)
 public:
  float collapseTime = 0.2f;  ///< s for the height to shrink by one unit of scale

  /// Starts the folding.
  void Fold() { SetEnabled(true); }

  void Start() override { SetEnabled(false); }
  void Update() override;
  void Reflect(eng::Fields& f) override;
};
