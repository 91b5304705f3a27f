#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteMetrics.h"
#include "engine/render/UnusedTextures.h"

namespace eng {

namespace {
constexpr int STEPS_PER_OCTAVE = 4;
constexpr int MIN_STEP = -6 * STEPS_PER_OCTAVE;  // 1/64 of the natural size
constexpr float MAX_RASTER_PIXELS = 4096;
constexpr int64_t FRAMES_KEPT_UNUSED = 600;

int StepOf(float scale) {
  int step = static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-6f)) * STEPS_PER_OCTAVE - 1e-4f));
  return std::max(step, MIN_STEP);
}
float ScaleOfStep(int step) { return std::exp2(static_cast<float>(step) / STEPS_PER_OCTAVE); }
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Content& content) : renderer_(renderer), content_(content) {}

SpriteCache::~SpriteCache() {
  for (auto& [key, raster] : rasters_)
    if (raster.texture) SDL_DestroyTexture(raster.texture);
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
  int step = std::min(StepOf(wanted), static_cast<int>(std::floor(std::log2(limit) * STEPS_PER_OCTAVE)));
  Raster& raster = rasters_[{sprite, step}];
  if (!raster.texture) {
    float scale = ScaleOfStep(step);
    raster.texture = Rasterise(
        sprite, {std::max(1.0f, std::ceil(info->pixels.x * scale)), std::max(1.0f, std::ceil(info->pixels.y * scale))});
    if (!raster.texture) {
      rasters_.erase({sprite, step});
      failed_.insert(sprite);
      return nullptr;
    }
  }
  raster.lastUsed = frame_;
  return raster.texture;
}

SDL_Texture* SpriteCache::Rasterise(const std::string& sprite, Vec2 pixels) {
  std::string file = content_.SpritePath(sprite).string();
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* surface =
      source ? IMG_LoadSizedSVG_RW(source, static_cast<int>(pixels.x), static_cast<int>(pixels.y)) : nullptr;
  if (source) SDL_RWclose(source);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    LogWarning("cannot draw sprite \"" + sprite + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++rasterCount_;
  return texture;
}

void SpriteCache::EndFrame() {
  ++frame_;
  UnusedTextures::Drop(rasters_, frame_, FRAMES_KEPT_UNUSED, SDL_DestroyTexture);
}

}  // namespace eng
