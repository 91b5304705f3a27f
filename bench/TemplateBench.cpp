/*
 * Measures making and destroying one templated object tree. It writes the template into a
 * throwaway content folder, loads it once through an engine over that folder, and times the
 * instantiate and destroy pair alone.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

/// A tree shaped like a fighter with its rig: a root, a few limbs, each with pieces.
nlohmann::json TreeTemplate(int limbs, int piecesPerLimb) {
  nlohmann::json root = {{"name", "Root"}, {"components", {{{"type", "AudioSource"}, {"fields", {{"volume", 0.5}}}}}}};
  for (int l = 0; l < limbs; ++l) {
    nlohmann::json limb = {{"name", "Limb" + std::to_string(l)},
                           {"transform", {{"position", {l, 1}}, {"rotation", 15 * l}}}};
    // push_back turns the missing children entry into an array, so a limb without pieces has no
    // such key.
    for (int p = 0; p < piecesPerLimb; ++p)
      limb["children"].push_back({{"name", "Piece" + std::to_string(p)}, {"components", {{{"type", "AudioSource"}}}}});
    root["children"].push_back(limb);
  }
  return root;
}

void BM_InstantiateTemplateTree(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / ("tiltblade-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "data/templates");
  std::filesystem::create_directories(root / "data/scenes");
  std::filesystem::create_directories(root / "assets");
  std::ofstream(root / "data/templates/tree.json") << TreeTemplate(4, 4).dump();
  eng::SetLogQuiet(true);
  {
    // The inner scope destroys the engine before its content folder is removed below.
    eng::EngineOptions options;
    options.contentRoot = root;
    options.memoryPrefs = true;
    eng::Engine engine(options);
    auto tree = eng::LoadTemplate("tree");
    for (auto _ : state) {
      eng::GameObject* made = eng::Instantiate(tree, eng::Vec3(1, 2), 0);
      benchmark::DoNotOptimize(made);
      eng::Destroy(made);
      // Flushing inside the loop keeps destroyed trees from piling up between iterations.
      engine.scene().FlushDestroyed();
    }
    // One root, 4 limbs and 4 * 4 pieces make 21.
    state.SetItemsProcessed(state.iterations() * 21);  // objects per tree
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_InstantiateTemplateTree);

}  // namespace
