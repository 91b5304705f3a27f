#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

/// Removes an object on request, for bindings in templates (its own object by default).
class SelfDestruct : public eng::Component {
  TB_COMPONENT(SelfDestruct)
 public:
  void DestroyGameObject(eng::GameObject* objectToDestroy);

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  void DestroyOwnObject() { DestroyGameObject(&gameObject()); }
};
