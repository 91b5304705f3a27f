#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ninja;

/// Drops power-up crates into the arena for the fighters it is given.
class CrateSpawner : public eng::Component {
  TB_COMPONENT(CrateSpawner)
 public:
  std::vector<eng::Ref<Ninja>> ninjas;

  void Reflect(eng::Fields& f) override;
};
