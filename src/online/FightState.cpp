/*
 * Boils the running scene down to a JSON summary and that summary to one number, so that two peers
 * can compare a fight cheaply. The arrays keep the order in which the objects are found, so equal
 * hashes need the same order on both peers as well as the same values.
 */
#include "online/FightState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighter/Ninja.h"

namespace fight_state {

nlohmann::json Summary(std::uint32_t frame) {
  nlohmann::json bodies = nlohmann::json::array();
  for (const eng::Rigidbody2D* body : eng::FindObjectsOfType<eng::Rigidbody2D>()) {
    const eng::Vec2 position = body->Position(), velocity = body->Velocity();
    bodies.push_back({{"object", body->gameObject().name},
                      {"position", {position.x, position.y}},
                      {"velocity", {velocity.x, velocity.y}},
                      {"rotation", body->Rotation()},
                      {"angularVelocity", body->AngularVelocity()}});
  }
  nlohmann::json fighters = nlohmann::json::array();
  for (const Ninja* fighter : eng::FindObjectsOfType<Ninja>())
    fighters.push_back({{"object", fighter->gameObject().name}, {"health", fighter->Health()}});
  return {{"frame", frame}, {"random", eng::Random::StateDigest()}, {"bodies", bodies}, {"fighters", fighters}};
}

std::uint64_t Hash(const nlohmann::json& summary) {
  std::uint64_t hash = 14695981039346656037ULL;
  // Object keys come out of dump() sorted, so only values and array order affect the text. The
  // unsigned char keeps bytes from 0x80 up from being sign-extended into the upper bits.
  for (unsigned char c : summary.dump()) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace fight_state
