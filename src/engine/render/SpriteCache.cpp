/*
 * Hands out a texture for a sprite at a wanted size and decides where it is rasterised. Get does
 * so on the calling thread only if the sprite has no raster at all; otherwise it returns one it
 * holds and may queue a better one. EndFrame turns the worker's finished surfaces into textures,
 * evicts, and then advances frame_, the clock that lastUsed is measured against. Both routes pass
 * through Store, which keeps bytes_ in step with rasters_.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteMetrics.h"

namespace eng {

namespace {
constexpr int MIN_STEP = -6;  // 1/64 of the natural size
constexpr float MAX_RASTER_PIXELS = 4096;
constexpr int64_t FRAMES_KEPT_UNUSED = 600;

// Rounds up to a power of two: 0.3 has a log2 of about -1.74 and gives step -1, a scale of 0.5.
// The small subtraction keeps float noise just above a power from costing a whole octave, and 1e-6
// keeps log2 finite at scale 0.
int StepOf(float scale) {
  int step = static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-6f)) - 1e-4f));
  return std::max(step, MIN_STEP);
}

float ScaleOf(int step) { return std::exp2(static_cast<float>(step)); }

/// The raster size at a scale, in pixels.
Vec2 PixelsOf(Vec2 natural, float scale) {
  return {std::max(1.0f, std::ceil(natural.x * scale)), std::max(1.0f, std::ceil(natural.y * scale))};
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Content& content, size_t byteBudget)
    : renderer_(renderer), content_(content), byteBudget_(byteBudget) {}

SpriteCache::~SpriteCache() {
  for (auto& [key, raster] : rasters_) SDL_DestroyTexture(raster.texture);
}

SDL_Texture* SpriteCache::Get(const std::string& sprite, Vec2 screenPixels) {
  if (failed_.count(sprite)) return nullptr;
  const SpriteMetrics::Info* info = SpriteMetrics::Find(content_, sprite);
  if (!info) {
    failed_.insert(sprite);
    return nullptr;
  }
  float wanted = std::max(std::fabs(screenPixels.x) / info->pixels.x, std::fabs(screenPixels.y) / info->pixels.y);
  // Never rasterise beyond what a texture can hold.
  float limit = MAX_RASTER_PIXELS / std::max(info->pixels.x, info->pixels.y);
  // The cap rounds down so that the longer side stays within the limit: 1000 natural pixels allow
  // 4.096, hence step 2 and 4000 pixels.
  int step = std::min(StepOf(wanted), static_cast<int>(std::floor(std::log2(limit))));
  const KeyView key{sprite, step};
  Raster* raster = nullptr;
  if (auto it = rasters_.find(key); it != rasters_.end()) {
    raster = &it->second;
    if (raster->scale < wanted) Request(key, info->pixels);  // drawn larger than its first sight
  } else if ((raster = StandIn(sprite, step))) {
    Request(key, info->pixels);
  } else {
    // A sprite 200 pixels wide drawn at 75 wants 0.375: it is stored under step -1, but 75 pixels
    // wide instead of 100.
    const float scale = std::min(wanted, ScaleOf(step));
    Vec2 pixels = PixelsOf(info->pixels, scale);
    SDL_Surface* surface = SpriteRasteriser::Rasterise(content_.SpritePath(sprite).string(), static_cast<int>(pixels.x),
                                                       static_cast<int>(pixels.y));
    raster = Store(key, surface, scale, SpriteRasteriser::Opaque(surface));
  }
  if (!raster) return nullptr;
  raster->lastUsed = frame_;
  return raster->texture;
}

// Keys sort by name, then step, so lower_bound lands on the sprite's next larger raster if there
// is one; failing that, the entry just before is its largest smaller one.
SpriteCache::Raster* SpriteCache::StandIn(const std::string& sprite, int step) {
  auto above = rasters_.lower_bound(KeyView{sprite, step});
  if (above != rasters_.end() && above->first.first == sprite) return &above->second;
  if (above != rasters_.begin() && std::prev(above)->first.first == sprite) return &std::prev(above)->second;
  return nullptr;
}

void SpriteCache::Request(const KeyView& key, Vec2 naturalPixels) {
  if (pending_.count(key)) return;
  pending_.emplace(std::string(key.first), key.second);
  Vec2 pixels = PixelsOf(naturalPixels, ScaleOf(key.second));
  rasteriser_.Request({std::string(key.first), key.second, content_.SpritePath(std::string(key.first)).string(),
                       static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
}

// Takes over the surface and frees it on success and failure alike. A null surface ends in the
// failure branch, after which Get returns null for this name at every size.
SpriteCache::Raster* SpriteCache::Store(const KeyView& key, SDL_Surface* surface, float scale, bool opaque) {
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  size_t bytes = surface ? static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4 : 0;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    LogWarning("cannot draw sprite \"" + std::string(key.first) + "\": " + SDL_GetError());
    failed_.emplace(key.first);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ++rasterCount_;
  bytes_ += bytes;
  // The old entry has to go first: emplace leaves an existing key alone, and overwriting its value
  // would lose the texture without destroying it.
  if (auto old = rasters_.find(key); old != rasters_.end()) Drop(old);
  Raster& raster = rasters_.emplace(Key{key.first, key.second}, Raster{}).first->second;
  raster = {texture, frame_, bytes, scale};
  return &raster;
}

void SpriteCache::TakeFinished() {
  for (SpriteRasteriser::Result& result : rasteriser_.TakeFinished()) {
    Key key{result.job.sprite, result.job.step};
    pending_.erase(key);
    auto held = rasters_.find(key);
    if (failed_.count(key.first) || (held != rasters_.end() && held->second.scale >= ScaleOf(key.second))) {
      if (result.surface) SDL_FreeSurface(result.surface);
      continue;
    }
    // A replacement inherits the age of the raster it replaces, as finishing a job is not a
    // drawing; a new entry gets the current frame and so survives this frame's eviction.
    const int64_t lastUsed = held != rasters_.end() ? held->second.lastUsed : frame_;
    if (Raster* raster = Store(key, result.surface, ScaleOf(key.second), result.opaque)) raster->lastUsed = lastUsed;
  }
}

void SpriteCache::Drop(std::map<Key, Raster, KeyOrder>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  rasters_.erase(it);
}

void SpriteCache::KeepWithinBudget() {
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > FRAMES_KEPT_UNUSED) Drop(it);
    it = next;
  }
  // What this frame drew stays, even over budget: it is needed again at once.
  while (bytes_ > byteBudget_) {
    auto oldest = rasters_.end();
    for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
      if (it->second.lastUsed < frame_ && (oldest == rasters_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == rasters_.end()) break;
    Drop(oldest);
  }
}

void SpriteCache::EndFrame() {
  TakeFinished();
  KeepWithinBudget();
  // Moves last, since eviction knows this frame's rasters by their lastUsed being equal to frame_.
  ++frame_;
}

void SpriteCache::FinishPending() {
  rasteriser_.WaitUntilIdle();
  TakeFinished();
}

}  // namespace eng
