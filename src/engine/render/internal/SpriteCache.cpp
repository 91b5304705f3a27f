#include "engine/render/internal/SpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/internal/SpriteMetrics.h"

namespace eng {

namespace {
// Four sizes to an octave: a raster is at most a fifth larger each way than it is drawn. One an
// octave larger holds up to four times the pixels, and software GL samples it the slower; the
// smaller step costs more rasterisations on the worker.
constexpr int STEPS_PER_OCTAVE = 4;
constexpr int MIN_STEP = -6 * STEPS_PER_OCTAVE;  // 1/64 of the natural size
constexpr float MAX_RASTER_PIXELS = 4096;
constexpr int64_t FRAMES_KEPT_UNUSED = 600;
// Over budget, a small outgrown raster still goes only once unused for this long: a growing
// sprite (a shockwave) comes back through its sizes at the next hit. Large ones (a sky after a
// zoom) go at once: two of those at a time weigh more than the whole budget spares.
constexpr int64_t FRAMES_KEPT_OUTGROWN = 120;
constexpr size_t SMALL_RASTER_BYTES = 1 << 20;

int StepOf(float scale) {
  int step = static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-6f)) * STEPS_PER_OCTAVE - 1e-4f));
  return std::max(step, MIN_STEP);
}

float ScaleOf(int step) { return std::exp2(static_cast<float>(step) / STEPS_PER_OCTAVE); }

/// The opaque rows as a band of the height, less a row at either side that borders a
/// see-through one: filtering there mixes in the see-through row.
SpriteCache::Texture OpaqueBand(SDL_Texture* texture, SpriteRasteriser::OpaqueRows rows, int height) {
  const int first = rows.first == 0 ? 0 : rows.first + 1;
  const int end = rows.first + rows.count == height ? height : rows.first + rows.count - 1;
  if (end <= first) return {texture, 0, 0};
  return {texture, static_cast<float>(first) / static_cast<float>(height),
          static_cast<float>(end) / static_cast<float>(height)};
}

/// The raster size at a scale, in pixels.
Vec2 PixelsOf(Vec2 natural, float scale) {
  return {std::max(1.0f, std::ceil(natural.x * scale)), std::max(1.0f, std::ceil(natural.y * scale))};
}
}  // namespace

// A fight's zoom keeps making rasters of new sizes for a while before any goes: the nodes that
// hold them are made ahead, so that none is allocated in the middle of a fight.
SpriteCache::SpriteCache(SDL_Renderer* renderer, const Content& content, size_t byteBudget)
    : renderer_(renderer), content_(content), byteBudget_(byteBudget) {
  constexpr int NODES_MADE_AHEAD = 128;
  for (int i = 0; i < NODES_MADE_AHEAD; ++i)
    spareNodes_.push_back(rasters_.extract(rasters_.emplace(Key{nullptr, i}, Raster{}).first));
}

SpriteCache::~SpriteCache() {
  for (auto& [key, raster] : rasters_) SDL_DestroyTexture(raster.drawn.texture);
}

SpriteCache::Target SpriteCache::TargetOf(const std::string& sprite, Vec2 screenPixels) {
  if (failed_.count(sprite)) return {};
  const SpriteMetrics::Info* info = SpriteMetrics::Find(content_, sprite);
  if (!info) {
    failed_.insert(sprite);
    return {};
  }
  float wanted = std::max(std::fabs(screenPixels.x) / info->pixels.x, std::fabs(screenPixels.y) / info->pixels.y) *
                 info->rasterScale;
  // Never rasterise beyond what a texture can hold.
  float limit = MAX_RASTER_PIXELS / std::max(info->pixels.x, info->pixels.y);
  return {info, wanted, std::min(StepOf(wanted), static_cast<int>(std::floor(std::log2(limit) * STEPS_PER_OCTAVE)))};
}

SpriteRasteriser::Job SpriteCache::FirstSightJob(const Target& target) {
  const float scale = std::min(target.wanted, ScaleOf(target.step));
  Vec2 pixels = PixelsOf(target.info->pixels, scale);
  return {target.info, target.step, static_cast<int>(pixels.x), static_cast<int>(pixels.y), scale};
}

SpriteCache::Texture SpriteCache::Get(const std::string& sprite, Vec2 screenPixels) {
  const Target target = TargetOf(sprite, screenPixels);
  if (!target.info) return {};
  const Key key{target.info, target.step};
  Raster* raster = nullptr;
  if (auto it = rasters_.find(key); it != rasters_.end()) {
    raster = &it->second;
    // Drawn larger than its first sight; a step held back by the texture limit is as good as it gets.
    if (raster->scale < std::min(target.wanted, ScaleOf(target.step))) Request(key);
  } else if ((raster = StandIn(target.info, target.step))) {
    // A larger raster less than an octave above serves as it is: shrinking sprites (dust, a
    // zoom out) are not rasterised again at every step.
    if (!(raster->scale >= target.wanted && raster->scale < 2 * target.wanted)) Request(key);
  } else {
    firstSights_.assign(1, FirstSightJob(target));
    raster = StoreFirstSights();
  }
  if (!raster) return {};
  raster->lastUsed = frame_;
  return raster->drawn;
}

void SpriteCache::Foresee(const std::string& sprite, Vec2 screenPixels) {
  const Target target = TargetOf(sprite, screenPixels);
  if (!target.info || StandIn(target.info, target.step)) return;
  for (const SpriteRasteriser::Job& job : foreseen_)
    if (job.sprite == target.info) return;
  foreseen_.push_back(FirstSightJob(target));
}

void SpriteCache::Anticipate(const std::string& sprite, Vec2 screenPixels) {
  const Target target = TargetOf(sprite, screenPixels);
  if (!target.info) return;
  if (Raster* raster = StandIn(target.info, target.step)) raster->lastUsed = frame_;
  else Request({target.info, target.step});
}

void SpriteCache::RasteriseForeseen() {
  if (!foreseen_.empty()) {
    firstSights_.swap(foreseen_);
    StoreFirstSights();
  }
}

SpriteCache::Raster* SpriteCache::StoreFirstSights() {
  SpriteRasteriser::RasteriseTogether(firstSights_, results_);
  Raster* stored = nullptr;
  for (SpriteRasteriser::Result& r : results_)
    stored = Store({r.job.sprite, r.job.step}, r.surface, r.job.scale, r.opaqueRows);
  return stored;
}

SpriteCache::Raster* SpriteCache::StandIn(const SpriteMetrics::Info* sprite, int step) {
  auto above = rasters_.lower_bound(Key{sprite, step});
  if (above != rasters_.end() && above->first.first == sprite) return &above->second;
  if (above != rasters_.begin() && std::prev(above)->first.first == sprite) return &std::prev(above)->second;
  return nullptr;
}

void SpriteCache::Request(const Key& key) {
  if (std::find(pending_.begin(), pending_.end(), key) != pending_.end()) return;
  pending_.push_back(key);
  Vec2 pixels = PixelsOf(key.first->pixels, ScaleOf(key.second));
  rasteriser_.Request({key.first, key.second, static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
}

SpriteCache::Raster* SpriteCache::Store(const Key& key, SDL_Surface* surface, float scale,
                                        SpriteRasteriser::OpaqueRows opaqueRows) {
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  const size_t bytes = surface ? static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4 : 0;
  const int height = surface ? surface->h : 0;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    LogWarning("cannot draw sprite \"" + key.first->sprite + "\": " + SDL_GetError());
    failed_.insert(key.first->sprite);
    return nullptr;
  }
  ++rasterCount_;
  bytes_ += bytes;
  if (auto old = rasters_.find(key); old != rasters_.end()) Drop(old);
  const Raster made{OpaqueBand(texture, opaqueRows, height), frame_, bytes, scale};
  if (spareNodes_.empty()) return &rasters_.emplace(key, made).first->second;
  Rasters::node_type node = std::move(spareNodes_.back());
  spareNodes_.pop_back();
  node.key() = key;
  node.mapped() = made;
  return &rasters_.insert(std::move(node)).position->second;
}

void SpriteCache::TakeFinished() {
  rasteriser_.TakeFinished(results_);
  for (SpriteRasteriser::Result& result : results_) {
    const Key key{result.job.sprite, result.job.step};
    std::erase(pending_, key);
    auto held = rasters_.find(key);
    if (failed_.count(key.first->sprite) || (held != rasters_.end() && held->second.scale >= ScaleOf(key.second))) {
      if (result.surface) SDL_FreeSurface(result.surface);
      continue;
    }
    const int64_t lastUsed = held != rasters_.end() ? held->second.lastUsed : frame_;
    if (Raster* raster = Store(key, result.surface, ScaleOf(key.second), result.opaqueRows))
      raster->lastUsed = lastUsed;
  }
}

void SpriteCache::Drop(Rasters::iterator it) {
  SDL_DestroyTexture(it->second.drawn.texture);
  bytes_ -= it->second.bytes;
  spareNodes_.push_back(rasters_.extract(it));
}

bool SpriteCache::Superseded(Rasters::const_iterator raster) const {
  const SpriteMetrics::Info* sprite = raster->first.first;
  for (auto it = rasters_.lower_bound(Key{sprite, INT_MIN}); it != rasters_.end() && it->first.first == sprite; ++it)
    if (it->second.lastUsed > raster->second.lastUsed) return true;
  return false;
}

template <class Eligible>
SpriteCache::Rasters::iterator SpriteCache::LeastRecentlyDrawn(const Eligible& eligible) {
  auto chosen = rasters_.end();
  for (auto it = rasters_.begin(); it != rasters_.end(); ++it) {
    if (!eligible(it)) continue;
    if (chosen == rasters_.end() || it->second.lastUsed < chosen->second.lastUsed ||
        (it->second.lastUsed == chosen->second.lastUsed && it->second.bytes > chosen->second.bytes))
      chosen = it;
  }
  return chosen;
}

void SpriteCache::KeepWithinBudget() {
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > FRAMES_KEPT_UNUSED) Drop(it);
    it = next;
  }
  // Over budget, rasters of another size than their sprite was drawn from since go first (small
  // ones once unused for a moment); then any not drawn this frame, the least recently drawn
  // and, of those, the largest first. Such a sprite seen again is rasterised on the frame
  // thread, which is the price of the budget; what this frame drew always stays.
  while (bytes_ > byteBudget_) {
    auto victim = LeastRecentlyDrawn([this](auto it) {
      return (it->second.bytes > SMALL_RASTER_BYTES || frame_ - it->second.lastUsed >= FRAMES_KEPT_OUTGROWN) &&
             Superseded(it);
    });
    if (victim == rasters_.end()) victim = LeastRecentlyDrawn([this](auto it) { return it->second.lastUsed < frame_; });
    if (victim == rasters_.end()) break;
    Drop(victim);
  }
}

void SpriteCache::EndFrame() {
  TakeFinished();
  KeepWithinBudget();
  ++frame_;
}

void SpriteCache::FinishPending() {
  rasteriser_.WaitUntilIdle();
  TakeFinished();
}

}  // namespace eng
