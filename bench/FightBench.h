#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"

// Helpers shared by the benchmarks: engines over the source tree's content, a computer fight,
// and paired timing for machines that other work shares.
namespace bench {

/// An engine over the source tree's content with its saves in memory, booted. Windowed when
/// width is not 0 (then the caller checks that a display is there).
std::unique_ptr<eng::Engine> BootedEngine(int width = 0, int height = 0);
/// Two computer opponents in the Hills arena, `frames` frames after the countdown.
void StartComputerFight(eng::Engine& engine, int frames);
/// True when there is a display to open windows on.
bool HaveDisplay();

/// The value below which the share of samples lies (0..1).
double Percentile(std::vector<double> samples, double share);

/// Times two pieces of work in turns, so that both see the same load on a shared machine, and
/// gives the ratio of their medians.
class PairedTimer {
 public:
  template <class F>
  void TimeFirst(F&& work) {
    first_.push_back(Seconds(work));
  }
  template <class F>
  void TimeSecond(F&& work) {
    second_.push_back(Seconds(work));
  }
  double FirstMedian() const { return Percentile(first_, 0.5); }
  double SecondMedian() const { return Percentile(second_, 0.5); }
  double Ratio() const { return FirstMedian() / SecondMedian(); }

 private:
  template <class F>
  static double Seconds(F& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::vector<double> first_, second_;
};

}  // namespace bench
