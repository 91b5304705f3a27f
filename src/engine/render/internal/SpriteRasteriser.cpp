/*
 * Draws SVG files into SDL surfaces and finds the rows of each that hide what lies behind. Request
 * queues a job for the one worker, whose loop in Work leaves the result for TakeFinished;
 * RasteriseTogether does the same drawing at once, on threads of its own. The mutex guards the
 * queue, the results and the count of jobs in hand, and is let go while a job is drawn.
 */
#include "engine/render/internal/SpriteRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace eng {

SpriteRasteriser::SpriteRasteriser() {
  thread_.Start([this](std::stop_token stop) { Work(std::move(stop)); });
}

SpriteRasteriser::~SpriteRasteriser() {
  // The worker may add a result until it is joined; after that finished_ can be read without the
  // mutex. Jobs still queued are dropped.
  thread_.RequestStop();
  thread_.Join();
  for (Result& result : finished_)
    if (result.surface) SDL_FreeSurface(result.surface);
}

SDL_Surface* SpriteRasteriser::Rasterise(const std::string& file, int width, int height) {
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  return surface;
}

SpriteRasteriser::OpaqueRows SpriteRasteriser::OpaqueRowsOf(SDL_Surface* surface) {
  if (!surface || surface->format->BytesPerPixel != 4 || !surface->format->Amask) return {};
  const Uint32 alpha = surface->format->Amask;
  auto opaqueRow = [&](int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    return std::all_of(row, row + surface->w, [alpha](Uint32 pixel) { return (pixel & alpha) == alpha; });
  };
  SDL_LockSurface(surface);
  OpaqueRows longest, run;
  for (int y = 0; y < surface->h; ++y) {
    if (!opaqueRow(y)) {
      run = {y + 1, 0};
      continue;
    }
    // Only a strictly longer run replaces the longest, so the first of equals wins. With rows 0,
    // 1, 3, 4 and 5 opaque, {0, 2} gives way to {3, 3}.
    if (++run.count > longest.count) longest = run;
  }
  SDL_UnlockSurface(surface);
  return longest;
}

void SpriteRasteriser::RasteriseTogether(std::vector<Job>& jobs, std::vector<Result>& results) {
  results.assign(jobs.size(), Result{});
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The counter hands out each index once and results already has its full size, so the threads
    // write to separate elements without a lock.
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      SDL_Surface* surface = Rasterise(jobs[i].sprite->file, jobs[i].width, jobs[i].height);
      results[i] = {jobs[i], surface, OpaqueRowsOf(surface)};
    }
  };
  // The calling thread works too: 5 jobs on 4 hardware threads make 3 helpers.
  const size_t helpers = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
  {
    // Leaving this block joins the helpers, which read the jobs until then.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i)
      threads.emplace_back([&work] {
        work();
        SDL_TLSCleanup();  // see Work
      });
    work();
  }
  jobs.clear();
}

void SpriteRasteriser::Request(const Job& job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
}

void SpriteRasteriser::TakeFinished(std::vector<Result>& into) {
  into.clear();
  std::lock_guard lock(mutex_);
  into.swap(finished_);
}

void SpriteRasteriser::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void SpriteRasteriser::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const Job job = queue_.front();
    queue_.erase(queue_.begin());
    ++busy_;
    lock.unlock();
    SDL_Surface* surface = Rasterise(job.sprite->file, job.width, job.height);
    const OpaqueRows opaqueRows = OpaqueRowsOf(surface);
    lock.lock();
    // Stored before busy_ falls, under the same lock, so whoever WaitUntilIdle releases finds this
    // result.
    finished_.push_back({job, surface, opaqueRows});
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
  // SDL keeps an error buffer per thread it saw fail; a thread SDL did not start must free it.
  SDL_TLSCleanup();
}

}  // namespace eng
