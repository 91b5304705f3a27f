#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ninja;

/// Drops power-up crates into the arena for the fighters it is given.
/// Stand-in: the drops are not built yet; it only holds the fighters the match hands it.
class CrateSpawner : public eng::Component {
  TB_COMPONENT(CrateSpawner)
 public:
  std::vector<eng::Ref<Ninja>> ninjas;  ///< player 1's fighter, then player 2's, set by the match

  void Reflect(eng::Fields& f) override;
};
