#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/SpriteRasteriser.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Content;

/// SVG sprites rasterised into textures, at most once per octave of size: the raster is the
/// next power-of-two scale of the sprite at or above its size on screen. A sprite seen for the
/// first time is rasterised at once at the size it is drawn, so that start-up rasterises no more
/// than it shows; a new size of one already seen (also one larger than that first raster) is
/// rasterised on a worker thread while the nearest raster it has (a larger one if there is)
/// stands in, scaled.
/// The rasters together stay under a byte budget; the least recently drawn go first, and rasters
/// unused for a few seconds go anyway.
class SpriteCache {
 public:
  static constexpr size_t DEFAULT_BYTE_BUDGET = 32u << 20;

  SpriteCache(SDL_Renderer* renderer, const Content& content, size_t byteBudget = DEFAULT_BYTE_BUDGET);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// A texture of the sprite good for drawing it `screenPixels` big; null when it cannot load
  /// (logged once per sprite).
  SDL_Texture* Get(const std::string& sprite, Vec2 screenPixels);
  /// Rasterisations done so far, on either thread.
  int RasterCount() const { return rasterCount_; }
  /// Bytes of pixels held in textures.
  size_t Bytes() const { return bytes_; }
  /// Counts a frame: takes in the rasters the worker finished, then frees what is over budget
  /// or has not been drawn for a while.
  void EndFrame();
  /// Waits for the worker and takes in everything it made (for screenshots and tests).
  void FinishPending();

 private:
  using Key = std::pair<std::string, int>;  // sprite and octave step
  using KeyView = std::pair<std::string_view, int>;
  /// Orders keys and views of them alike, so that a lookup copies no name.
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return KeyView(a.first, a.second) < KeyView(b.first, b.second);
    }
  };
  struct Raster {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
    size_t bytes = 0;
    float scale = 0;  // of the natural size; below its step's for a first sight's raster
  };
  /// The raster of the sprite nearest to the step, preferring larger ones; null if none.
  Raster* StandIn(const std::string& sprite, int step);
  /// Makes the texture; an opaque one is drawn without blending.
  Raster* Store(const KeyView& key, SDL_Surface* surface, float scale, bool opaque);
  /// Has the worker rasterise the sprite at the full size of the step, once.
  void Request(const KeyView& key, Vec2 naturalPixels);
  void TakeFinished();
  void KeepWithinBudget();
  void Drop(std::map<Key, Raster, KeyOrder>::iterator it);

  SDL_Renderer* renderer_;
  const Content& content_;
  size_t byteBudget_;
  std::map<Key, Raster, KeyOrder> rasters_;
  std::set<Key, KeyOrder> pending_;
  std::set<std::string> failed_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  int rasterCount_ = 0;
  SpriteRasteriser rasteriser_;  // last: its thread stops before the rest goes
};

}  // namespace eng
