/*
 * Times the frame loop alone, with idle components or with waiting routines. Both benchmarks pass
 * RunFrames a function that fills the scene; it runs one untimed frame, then steps the clock and
 * the runtime in the loop.
 */
#include <benchmark/benchmark.h>

#include "runtime/runtime.h"
#include "runtime/vocabulary.h"
#include "support/allocations.h"

namespace {

struct Inert : Component {};

Routine Forever() {
  while (true) {
    // Never finishes, so the number of routines stays the same from frame to frame.
    co_yield NextFrame();
  }
}

void RunFrames(benchmark::State& state, const std::function<void()>& populate) {
  const auto clock = std::make_shared<runtime::SteppedClock>();
  runtime::Runtime app(clock);
  // Called once the runtime exists, since it creates scene objects.
  populate();
  app.RunFrame();

  const AllocationCounter allocations(state);
  for (auto _ : state) {
    clock->Advance(1.0 / 60);
    app.RunFrame();
  }
  // Gives Complexity the size to fit the times against.
  state.SetComplexityN(state.range(0));
}

void IdleFrame(benchmark::State& state) {
  RunFrames(state, [&] {
    for (int made = 0; made < state.range(0); ++made) {
      SceneObject::Create("Inert").AddComponent<Inert>();
    }
  });
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(10'000);

void FrameOfRoutines(benchmark::State& state) {
  RunFrames(state, [&] {
    auto& owner = SceneObject::Create("Owner").AddComponent<Inert>();
    for (int started = 0; started < state.range(0); ++started) {
      owner.StartRoutine(Forever());
    }
  });
}
BENCHMARK(FrameOfRoutines)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

}  // namespace
