#pragma once
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/platform/WorkerThread.h"
#include "engine/render/internal/SpriteMetrics.h"

struct SDL_Surface;

namespace eng {

/// Turns SVG files into pixel surfaces on a thread of its own, so that drawing a sprite at a
/// new size never holds up a frame. Textures are made from the surfaces on the drawing thread.
class SpriteRasteriser {
 public:
  /// The sprite's file comes from its info, which outlives every job: a job copies no string,
  /// so that asking for a raster allocates nothing once the queues have grown.
  struct Job {
    const SpriteMetrics::Info* sprite = nullptr;
    int step = 0;  // the caller's size step, handed back with the result
    int width = 0, height = 0;
    float scale = 0;  // the caller's, handed back too
  };
  /// A run of rows in which every pixel is fully opaque: the first and how many.
  struct OpaqueRows {
    int first = 0, count = 0;
  };
  struct Result {
    Job job;
    SDL_Surface* surface = nullptr;  // null when the file could not be drawn; owned by the taker
    OpaqueRows opaqueRows;           // the longest such run: there, nothing behind shows
  };

  SpriteRasteriser();
  /// Waits for the job in hand; surfaces never taken are freed.
  ~SpriteRasteriser();
  SpriteRasteriser(const SpriteRasteriser&) = delete;
  SpriteRasteriser& operator=(const SpriteRasteriser&) = delete;

  /// Draws the file at the size, here and now (for a sprite's first sight).
  static SDL_Surface* Rasterise(const std::string& file, int width, int height);
  /// The longest run of rows through which nothing behind the surface shows (the whole height
  /// for a surface without a see-through pixel; none for one without alpha).
  static OpaqueRows OpaqueRowsOf(SDL_Surface* surface);
  /// Draws every job here and now, side by side on as many threads as help (a frame that
  /// shows several sprites for the first time waits for the largest, not for all in a row).
  /// The jobs are taken; the results go into `into` (emptied first), in the jobs' order.
  static void RasteriseTogether(std::vector<Job>& jobs, std::vector<Result>& into);

  void Request(const Job& job);
  /// Swaps the results finished since the last call into `into` (emptied first), whose room
  /// the worker then fills: taking them allocates nothing.
  void TakeFinished(std::vector<Result>& into);
  /// Blocks until every requested job has finished.
  void WaitUntilIdle();

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable_any idle_;
  std::vector<Job> queue_;
  std::vector<Result> finished_;
  int busy_ = 0;         // jobs taken from the queue and not yet finished
  WorkerThread thread_;  // last: stops and joins before the members above go
};

}  // namespace eng
