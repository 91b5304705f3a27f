/*
 * Tells a root canvas from a nested one by walking up all the parents, so plain objects between
 * two canvases do not make the lower one a root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace eng {

TB_REGISTER_COMPONENT(Canvas);

bool Canvas::IsRoot(const GameObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  for (const GameObject* o = object.transform().Parent(); o; o = o->transform().Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Reflect(Fields& f) { f("sortingOrder", sortingOrder); }

}  // namespace eng
