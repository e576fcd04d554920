#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/scratch_run.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_utils.h"
#include "framework/core/configuration/assets/switch_config.h"
#include "framework/core/configuration/files/config_json_converter.h"
#include "runtime/world/assets.h"

namespace Bench {
namespace {

using namespace Runtime;
using namespace Kezmo::Data::Configuration::CustomAsset;

constexpr int kKeys = 100'000;

/// A switch's configuration with a hundred thousand keys that it doesn't know, as a damaged or
/// hostile data folder may hold.
std::string WideConfiguration() {
  std::string text = R"({"name":"VibrationConfig","IsEnabled":false)";
  for (int key = 0; key < kKeys; ++key) text += fmt::format(R"(,"key{}":{})", key, key);
  return text + "}";
}

/// The whole read of a configuration file: the file, its wrapping record, the JSON and the fields.
void ReadWideConfiguration(benchmark::State& state) {
  const ScratchRun run("Boot");
  const Model::FileSettings settings = Utils::KezCustomAssetConfigUtils::LoadServiceConfig();
  const Ref<Model::KezVibrationConfig> asset = Assets::Create<Model::KezVibrationConfig>();
  const std::filesystem::path path = settings->GetFilePath(*asset);
  IO::KezCustomAssetConfigLoadServiceConfigWriter(settings).Write(path, WideConfiguration());

  const Serialization::KezCustomAssetConfigLoadServiceConfigJsonConverter converter(settings);
  for (auto _ : state) {
    if (!converter.PopulateObjectAtPath(path, *asset)) state.SkipWithError("the file was refused");
  }
  if (asset->IsEnabled().Value()) state.SkipWithError("the file was not read");
}
BENCHMARK(ReadWideConfiguration)->Name("WideConfigRead/ours")->Unit(benchmark::kMillisecond);

/// The same text parsed once into objects that keep no order.
void ParseWideConfiguration(benchmark::State& state) {
  const std::string text = WideConfiguration();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(ParseWideConfiguration)->Name("WideConfigRead/reference")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
