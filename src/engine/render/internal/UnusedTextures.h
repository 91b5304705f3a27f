#pragma once
#include <cstdint>

struct SDL_Texture;

namespace eng {

/// Lets go of cached textures that no frame has drawn for a while.
class UnusedTextures {
 public:
  /// Entries have `texture` and `lastUsed` (a frame number); those unused for more than
  /// keepFrames frames are destroyed and removed.
  template <class Map>
  static void Drop(Map& entries, int64_t frame, int64_t keepFrames, void (*destroy)(SDL_Texture*)) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (frame - it->second.lastUsed > keepFrames) {
        destroy(it->second.texture);
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
  }
};

}  // namespace eng
