/*
 * Sets a cut effect where a blow landed and destroys its object as soon as the first pass of
 * frames completes.
 */
#include "weapons/CutAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(CutAnimation);

void CutAnimation::Align(eng::Vec2 location, float rotation) {
  transform().SetPosition({location.x, location.y, 0});
  transform().SetRotation(rotation);
}

void CutAnimation::OnAnimationFinished() {
  eng::Animator::OnAnimationFinished();
  eng::Destroy(&gameObject());
}
