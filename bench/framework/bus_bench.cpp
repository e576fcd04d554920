/*
 * Times the sending of one event to a hundred receivers, through the message bus and through a
 * plain vector of functions. Both sides build their receivers with the same function before the
 * timed loop, so what differs is the way the calls are passed on.
 */
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/scratch_run.h"
#include "framework/core/bus/kez_message_bus.h"
#include "runtime/world/world.h"

namespace Bench {
namespace {

using Kezmo::Reactive::KezMessageBus;

constexpr int kReceiverCount = 100;

struct Hit : Kezmo::Events::KezBaseEngineEvent {
  // Receiver 50 of 0 to 99, so receivers on both sides of it are called and turn the hit down.
  int target = kReceiverCount / 2;
  int takenCount = 0;
};

/// Like the game's receivers, it acts only on a hit that is its own.
auto Receiver(int self) {
  return [self](Hit& hit) {
    if (hit.target == self) ++hit.takenCount;
  };
}

void PublishOnTheBus(benchmark::State& state) {
  const ScratchRun run;
  for (int index = 0; index < kReceiverCount; ++index) {
    KezMessageBus::OnEvent<Hit>().Subscribe(Runtime::World::CreateObject("Receiver"),
                                            Receiver(index));
  }
  for (auto _ : state) {
    // Made anew each time, so takenCount starts from 0 in every iteration.
    Hit hit;
    KezMessageBus::Publish(hit);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(PublishOnTheBus)->Name("Publish/ours");

void LoopOfFunctions(benchmark::State& state) {
  std::vector<std::function<void(Hit&)>> receivers;
  receivers.reserve(kReceiverCount);
  for (int index = 0; index < kReceiverCount; ++index) receivers.emplace_back(Receiver(index));
  for (auto _ : state) {
    Hit hit;
    for (const auto& receiver : receivers) receiver(hit);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(LoopOfFunctions)->Name("Publish/reference");

}  // namespace
}  // namespace Bench
