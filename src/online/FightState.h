#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>

/// What two peers compare to know they run the same fight: every body's position, velocity,
/// angle and spin, each fighter's health, the random generator's state and the frame.
namespace fight_state {

/// The summary of the running scene after that fight frame.
nlohmann::json Summary(std::uint32_t frame);
/// A 64-bit hash of a summary (FNV-1a over its text, whose numbers read back exactly).
std::uint64_t Hash(const nlohmann::json& summary);

}  // namespace fight_state
