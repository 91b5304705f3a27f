#pragma once
#include <limits>

/// Campaign level ids: 1, 2, ... for the normal levels, -1, -2, ... for their hardcore replays,
/// 0 for no level. Ids come from saves and the command line, so any int may arrive.
namespace LevelId {

/// The normal level that an id plays (itself, or the level a hardcore id replays); 0 when there
/// is none, as for the most negative int, which has no positive twin.
constexpr int Normal(int id) {
  if (id == std::numeric_limits<int>::min()) return 0;
  return id < 0 ? -id : id;
}

}  // namespace LevelId
