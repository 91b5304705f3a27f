/*
 * A static front for the PhysicsWorld service: calls are passed on with their arguments unchanged,
 * and no state is kept here. Only NameToLayer adds behaviour of its own, by logging a failed
 * lookup.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace eng {

namespace {
// Looked up on every call, so no reference to a world is held between calls.
PhysicsWorld& World() { return Service<PhysicsWorld>::Get(); }
}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return World().GetIgnoreLayerCollision(layerA, layerB);
}
bool Physics2D::ApplyLayerRules(const std::string& ruleSet) { return World().ApplyLayerRules(ruleSet); }
// Gives -1 for an unknown name. Check for it before building a layer mask, since shifting by a
// negative count is undefined in C++.
int Physics2D::NameToLayer(const std::string& name) {
  if (auto number = World().Layers().Number(name)) return *number;
  LogError("no layer named \"" + name + "\" in data/physics/layers.json");
  return -1;
}
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { World().IgnoreCollision(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
  return World().GetIgnoreCollision(a, b);
}
Vec2 Physics2D::Gravity() { return World().Gravity(); }
void Physics2D::SetGravity(Vec2 gravity) { World().SetGravity(gravity); }
std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  return World().Raycast(origin, direction, distance, layerMask);
}
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) { return World().OverlapPoint(point, layerMask); }

}  // namespace eng
