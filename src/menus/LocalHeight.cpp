/*
 * Get and Set look for the same component and flip the sign alike, so a height read by one can be
 * written back by the other unchanged.
 */
#include "menus/LocalHeight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

float LocalHeight::Get(const eng::GameObject& object) {
  if (const auto* rect = object.GetComponent<eng::RectTransform>()) return -rect->anchoredPosition.y;
  return object.transform().LocalPosition().y;
}

void LocalHeight::Set(eng::GameObject& object, float y) {
  if (auto* rect = object.GetComponent<eng::RectTransform>()) {
    rect->anchoredPosition.y = -y;
    return;
  }
  // Only y changes; x and z are carried over.
  eng::Vec3 p = object.transform().LocalPosition();
  object.transform().SetLocalPosition({p.x, y, p.z});
}
