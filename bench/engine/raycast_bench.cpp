/*
 * Times one round of pointer queries against a row of box colliders and two cameras: all hits, the
 * single hit, and the screen rectangle of the last box made. One untimed round fills the buffers
 * and gives the hit count, then the loop repeats the same round while allocations are counted.
 */
#include <benchmark/benchmark.h>

#include "engine/raycast/ray_util.h"
#include "engine/raycast/screen_rects.h"
#include "runtime/device/screen.h"
#include "runtime/device/test_device.h"
#include "runtime/runtime.h"
#include "support/allocations.h"

namespace {

/// What a pointer costs in one frame, with two cameras and a number of boxes in a row before them.
void Raycasts(benchmark::State& state) {
  const runtime::Runtime app(std::make_shared<runtime::SteppedClock>());
  runtime::Device::Install(std::make_shared<runtime::TestDevice>(std::filesystem::temp_directory_path()));
  SceneObject::Create("Back").AddComponent<runtime::Camera>();
  SceneObject::Create("Front").AddComponent<runtime::Camera>().SetDepth(1);
  Ref<SceneObject> box;
  for (int index = 0; index < state.range(0); ++index) {
    box = SceneObject::Create("Box");
    box->AddComponent<runtime::BoxCollider>();
    // With four boxes the depths are 5, 7, 9 and 11, all on the z axis, so one ray along it can
    // meet every box.
    box->transform().SetPosition({0, 0, 5 + 2 * index});
  }

  const Vector2 centre = runtime::Screen::Size() / 2.0F;
  RaycastQueryData all;
  const auto query = [&] {
    all.Data.clear();
    // The vector from the last round is handed over so that its storage can serve again.
    all = RayUtil::RacastQueryInAllCameras(centre, false, std::move(all.Data));
    benchmark::DoNotOptimize(RayUtil::GetSingleHitInAllCameras(centre, false));
    benchmark::DoNotOptimize(RayUtil::GetLargestVisibleScreenRect({box->transform(), {{}, Vector3(1)}}));
  };

  query();
  state.counters["hits"] = static_cast<double>(all.Data.size());
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    query();
  }
}
BENCHMARK(Raycasts)->Arg(4)->Arg(64);

}  // namespace
