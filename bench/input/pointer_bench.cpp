/*
 * Times a frame in which the mouse lies still at the centre of the screen, over a box collider in
 * front of a camera. The scene has an event system and an input manager. A few frames take in the
 * mouse's one move, a counter records whether the box was found, and only then are frames timed
 * and allocations counted.
 */
#include <benchmark/benchmark.h>

#include "input/event_system_builder.h"
#include "input/presses/input_manager.h"
#include "runtime/device/screen.h"
#include "runtime/device/test_device.h"
#include "runtime/input/input_feed.h"
#include "runtime/runtime.h"
#include "runtime/scene/camera.h"
#include "support/allocations.h"

namespace runtime {
namespace {

/// The mouse resting on a box in a room, as on the shelves: every frame reads what lies under it.
void PointerRestingOnABox(benchmark::State& state) {
  const auto clock = std::make_shared<SteppedClock>();
  Runtime app(clock);
  Device::Install(std::make_shared<TestDevice>(std::filesystem::temp_directory_path()));
  hfi::core::input::BuildEventSystem();
  SceneObject::Create("Presses").AddComponent<hfi::core::input::InputManager>();
  SceneObject::Create("Camera").AddComponent<Camera>();
  SceneObject& shelf = SceneObject::Create("Shelf");
  SceneObject& box = shelf.CreateChild("Box");
  box.AddComponent<BoxCollider>();
  // The camera keeps its default place, and the box is moved 5 along z.
  box.transform().SetPosition({0, 0, 5});

  const auto runFrame = [&] {
    clock->Advance(1.0 / 60);
    app.RunFrame();
  };
  InputFeed::MouseMove(Screen::Size() / 2.0F);
  for (int frame = 0; frame < 5; ++frame) {
    runFrame();
  }
  // Reports 1 if the sample at the centre holds the box; a 0 marks a run that timed a pointer over
  // nothing.
  state.counters["onTheBox"] =
      hfi::core::input::InputUtil::GetSample(Screen::Size().x / 2, Screen::Size().y / 2)
              .Contains(box.transform())
          ? 1
          : 0;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    runFrame();
  }
}
BENCHMARK(PointerRestingOnABox);

}  // namespace
}  // namespace runtime
