/*
 * Measures frames of a scrolling list of buttons: at rest under the mouse, at rest under the pad,
 * and scrolled by the wheel with the canvas painted too. ListScreen builds the whole interface in
 * its constructor and runs a few frames to settle it. The benchmarks then step it by a sixtieth of
 * a second at a time, with allocations counted from just before the loop.
 */
#include <benchmark/benchmark.h>

#include "input/context/context_creators.h"
#include "input/event_system_builder.h"
#include "runtime/device/test_device.h"
#include "runtime/input/input_feed.h"
#include "runtime/runtime.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/fitters.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "support/allocations.h"

namespace runtime {
namespace {

/// A screen-filling list of buttons with the mouse resting on it.
struct ListScreen {
  // The clock and the runtime are members, so both exist before this body installs the device and
  // creates objects.
  explicit ListScreen(std::int64_t rows) {
    Device::Install(std::make_shared<TestDevice>(std::filesystem::temp_directory_path()));
    hfi::core::input::BuildEventSystem();
    SceneObject& screen = SceneObject::Create<RectTransform>("Screen");
    canvas = screen.AddComponent<Canvas>();
    screen.AddComponent<RectMask>();

    SceneObject& content = screen.CreateChild<RectTransform>("Content");
    content.AddComponent<VerticalLayoutGroup>();
    content.AddComponent<ContentSizeFitter>();
    screen.AddComponent<ScrollView>().content = RectTransform::Of(content);
    // The height starts at 0 and is left to the layout: 20 rows of 64 come to 1280, and 1000 rows
    // to 64000.
    RectTransform::Of(content)->Pin({0, 1}, {1280, 0});
    for (std::int64_t index = 0; index < rows; ++index) {
      SceneObject& row = content.CreateChild<RectTransform>("Row");
      row.AddComponent<LayoutElement>().SetFixedHeight(64);
      row.AddComponent<Image>().SetCornerRadius(8);
      row.AddComponent<Button>();
    }

    // The mouse moves once, after the rows exist, and the frames that follow take in the move
    // before anything is timed.
    InputFeed::MouseMove({640, 360});
    RunFrames(5);
  }

  void RunFrame() {
    // The clock moves first, so that the frame sees a step of a sixtieth of a second.
    clock->Advance(1.0 / 60);
    app.RunFrame();
  }
  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      RunFrame();
    }
  }

  // Declared ahead of the runtime, whose initialiser takes it.
  std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
  Runtime app{clock};
  Ref<Canvas> canvas;
};

void StillList(benchmark::State& state) {
  ListScreen screen(state.range(0));
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    screen.RunFrame();
  }
}
BENCHMARK(StillList)->Arg(20)->Arg(1000);

/// The same list as a screen is built, with a context that names where the keys start, and the pad holding
/// the selection: every frame, navigation looks whether there is anything to move.
void StillListUnderThePad(benchmark::State& state) {
  ListScreen screen(state.range(0));
  SceneObject& top = screen.canvas->sceneObject();
  auto& creator = top.AddComponent<hfi::core::input::context::CreateHeirarchicalInputContext>();
  // front() needs at least one button, so this benchmark cannot run with 0 rows.
  creator.initialSelectionPriority = {top.GetComponentsInChildren<Button>().front()};
  // The key is held for five frames and released for five, so that both changes are over before
  // the loop starts.
  InputFeed::Key(KeyCode::PadLeftStick, true);
  screen.RunFrames(5);
  InputFeed::Key(KeyCode::PadLeftStick, false);
  screen.RunFrames(5);
  // Shows 1 if something is selected; at 0 the figures would be those of a pad without a
  // selection.
  state.counters["selected"] = hfi::core::input::SelectedObject() ? 1 : 0;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    screen.RunFrame();
  }
}
BENCHMARK(StillListUnderThePad)->Arg(20);

/// Up to the draw list; the renderer's share does not depend on the list's length.
void ScrollingList(benchmark::State& state) {
  ListScreen screen(state.range(0));
  DrawList list;
  float notches = 1;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // The wheel turns -1, then +1, and so on: the sum returns to 0 every second frame, so the list
    // keeps moving without running to an end.
    notches = -notches;
    InputFeed::Wheel({0, notches});
    screen.RunFrame();
    // Emptied before each paint, so that quads of earlier frames are not carried along.
    list.quads.clear();
    screen.canvas->Paint(list);
  }
}
BENCHMARK(ScrollingList)->Arg(20)->Arg(1000);

}  // namespace
}  // namespace runtime
