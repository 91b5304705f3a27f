#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/internal/SpriteMetrics.h"
#include "engine/render/internal/SpriteRasteriser.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Content;

/// SVG sprites rasterised into textures, at most once per step of size, four steps to an octave:
/// the raster is the next such scale of the sprite at or above its size on screen. A sprite seen for the
/// first time is rasterised at once at the size it is drawn, so that start-up rasterises no more
/// than it shows; a new size of one already seen (also one larger than that first raster) is
/// rasterised on a worker thread while the nearest raster it has (a larger one if there is)
/// stands in, scaled. Drawn smaller than a raster it has, by less than an octave, a sprite is
/// drawn from that one and not rasterised again.
/// When the rasters together are over a byte budget, those of another size than their sprite was
/// drawn from since go first (one under a megabyte once unused for two seconds), then any that
/// the frame did not draw, the least recently drawn and largest first; rasters unused for ten
/// seconds go anyway.
class SpriteCache {
 public:
  static constexpr size_t DEFAULT_BYTE_BUDGET = 32u << 20;

  /// A raster to draw, and the band of it (fractions of its height from the top, empty when
  /// from >= to) through which nothing behind shows, even where filtering mixes in the next row.
  struct Texture {
    SDL_Texture* texture = nullptr;
    float opaqueFrom = 0, opaqueTo = 0;
  };

  SpriteCache(SDL_Renderer* renderer, const Content& content, size_t byteBudget = DEFAULT_BYTE_BUDGET);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// A texture of the sprite good for drawing it `screenPixels` big; a null texture when it
  /// cannot load (logged once per sprite).
  Texture Get(const std::string& sprite, Vec2 screenPixels);
  /// Notes that the sprite is about to be drawn `screenPixels` big; one that has no raster yet
  /// is rasterised by RasteriseForeseen, with the others noted, instead of by Get on its own.
  void Foresee(const std::string& sprite, Vec2 screenPixels);
  /// Rasterises the sprites foreseen since the last call side by side.
  void RasteriseForeseen();
  /// For a sprite in the scene but out of sight: has the worker rasterise it at that size if it
  /// has no raster yet, and keeps the one it has, so that coming into view costs the frame nothing.
  void Anticipate(const std::string& sprite, Vec2 screenPixels);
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
  using Key = std::pair<const SpriteMetrics::Info*, int>;  // sprite and size step
  struct Raster {
    Texture drawn;
    int64_t lastUsed = 0;
    size_t bytes = 0;
    float scale = 0;  // of the natural size; below its step's for a first sight's raster
  };
  using Rasters = std::map<Key, Raster>;
  /// The sprite's natural size, the scale it is wanted at and the size step for that.
  struct Target {
    const SpriteMetrics::Info* info;
    float wanted;
    int step;
  };
  /// Null info when the sprite cannot load.
  Target TargetOf(const std::string& sprite, Vec2 screenPixels);
  /// A first sight's raster job: the size it is drawn, within its step.
  static SpriteRasteriser::Job FirstSightJob(const Target& target);
  /// The raster of the sprite nearest to the step, preferring larger ones; null if none.
  Raster* StandIn(const SpriteMetrics::Info* sprite, int step);
  /// Rasterises the first sights' jobs here and now and stores them; the last one stored, or null.
  Raster* StoreFirstSights();
  /// Makes the texture.
  Raster* Store(const Key& key, SDL_Surface* surface, float scale, SpriteRasteriser::OpaqueRows opaqueRows);
  /// Has the worker rasterise the sprite at the full size of the step, once.
  void Request(const Key& key);
  void TakeFinished();
  /// True when the sprite has been drawn from another of its rasters since this one.
  bool Superseded(Rasters::const_iterator raster) const;
  /// Of the rasters eligible(iterator) accepts, the least recently drawn, the largest of those;
  /// end() when none is.
  template <class Eligible>
  Rasters::iterator LeastRecentlyDrawn(const Eligible& eligible);
  void KeepWithinBudget();
  void Drop(Rasters::iterator it);

  SDL_Renderer* renderer_;
  const Content& content_;
  size_t byteBudget_;
  Rasters rasters_;
  std::set<std::string> failed_;
  // Kept with the room they had, nodes of dropped rasters too: a steady frame allocates nothing.
  std::vector<Rasters::node_type> spareNodes_;
  std::vector<Key> pending_;
  std::vector<SpriteRasteriser::Job> foreseen_, firstSights_;
  std::vector<SpriteRasteriser::Result> results_;  // of the worker, or of first sights
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  int rasterCount_ = 0;
  SpriteRasteriser rasteriser_;  // last: its thread stops before the rest goes
};

}  // namespace eng
