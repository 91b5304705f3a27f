#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Content;

/// SVG sprites rasterised into textures, once per raster size. The raster size follows the
/// size on screen, rounded up to steps (quarter octaves) so that a zooming camera does not
/// rasterise again every frame. Rasters unused for a while are let go.
class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, const Content& content);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// A texture of the sprite good for drawing it `screenPixels` big; null when it cannot load
  /// (logged once per sprite).
  SDL_Texture* Get(const std::string& sprite, Vec2 screenPixels);
  /// Rasterisations done so far.
  int RasterCount() const { return rasterCount_; }
  /// Counts a frame; rasters unused for a few seconds are freed.
  void EndFrame();

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  SDL_Texture* Rasterise(const std::string& sprite, Vec2 pixels);

  SDL_Renderer* renderer_;
  const Content& content_;
  std::map<std::pair<std::string, int>, Raster> rasters_;  // by sprite and scale step
  std::set<std::string> failed_;
  int64_t frame_ = 0;
  int rasterCount_ = 0;
};

}  // namespace eng
