/*
 * Times whole frames through an offscreen GL window, from the scene's update to the finished
 * picture. BareWindow gives the least that such a window costs; the others build a lobby, a dialog
 * or a shelf and let Player time it. Player applies a change, steps the clock, runs the frame and
 * presents only if the renderer drew. The Redraw benchmarks invalidate the picture each time,
 * StillScreen changes nothing, and ScrollRows moves the list.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "runtime/device/test_device.h"
#include "runtime/render/frame_renderer.h"
#include "runtime/render/gl_window.h"
#include "runtime/render/renderer.h"
#include "runtime/render/wood.h"
#include "runtime/runtime.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/fitters.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/vocabulary.h"
#include "support/allocations.h"

namespace {

using namespace runtime;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The floor for the figures below: a window, and three blended quads that cover it.
void BareWindow(benchmark::State& state) {
  GlWindow window(GlWindow::Kind::Offscreen, "", kWidth, kHeight);
  // Needs no vertex data: the IDs 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which the
  // doubling and shift spread from -1 to 1, the whole viewport.
  const gl::Program program(R"(
      out vec2 corner;
      void main() {
        corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
      })",
                            R"(
      in vec2 corner;
      out vec4 result;
      void main() { result = vec4(corner, 0.5, 0.5); })");
  program.Use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const auto draw = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    // Four vertices make one quad and the three instances share its position, so each pixel is
    // blended three times.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 3);
    window.Present();
    // Waits until GL has carried out the commands; otherwise the time could end with the work
    // still queued.
    glFinish();
  };
  // Keeps the cost of the first picture out of the loop.
  draw();
  for (auto _ : state) {
    draw();
  }
}
// Wall time decides how many iterations are run, and the CPU time is that of the whole process, so
// work on a driver's own threads counts as well.
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The runtime and a window that is drawn as the app's own is.
class Player {
 public:
  Player() { Device::Install(std::make_shared<TestDevice>(sandbox)); }
  ~Player() { std::filesystem::remove_all(sandbox); }

  /// Times whole frames, each of which begins with `change`.
  void Measure(benchmark::State& state, const std::function<void()>& change) {
    // Enough to compile the shaders and to paint the glyphs and pictures.
    for (int warmUp = 0; warmUp < 5; ++warmUp) {
      runFrame(change);
    }
    int pictures = 0;
    {
      // The block ends the counter's life right after the loop, so that the lines below are not
      // part of its count.
      const AllocationCounter allocations(state);
      for (auto _ : state) {
        pictures += runFrame(change) ? 1 : 0;
      }
    }
    // The average per iteration: 1 means that every timed frame drew a picture, 0 that none did.
    state.counters["pictures"] = benchmark::Counter(pictures, benchmark::Counter::kAvgIterations);
    // Without a picture in the loop, the renderer's number would not belong to the timed frames,
    // so 0 is reported.
    state.counters["drawCalls"] = pictures > 0 ? renderer.DrawCalls() : 0;
  }

 private:
  bool runFrame(const std::function<void()>& change) {
    // Comes before the frame is run, so that the picture of this same frame shows the change.
    change();
    clock->Advance(1.0 / 60);
    app.RunFrame();
    // Nothing was drawn, so there is nothing to present or to wait for.
    if (!renderer.UpdateWindow()) return false;
    window.Present();
    glFinish();
    return true;
  }

  std::filesystem::path sandbox = std::filesystem::temp_directory_path() / "lodge-render-bench";
  // Stands before the renderer, so that the window is there when the renderer is made and outlives
  // it at the end.
  GlWindow window{GlWindow::Kind::Offscreen, "", kWidth, kHeight};
  FrameRenderer renderer;
  std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
  Runtime app{clock};
};

/// `area` counts from the parent's top left.
SceneObject& AddRect(SceneObject& parent, Rect area) {
  SceneObject& object = parent.CreateChild<RectTransform>("Part");
  // The area counts y downwards and the pin counts it upwards, so a top of 290 becomes an offset
  // of -290.
  RectTransform::Of(object)->Pin({0, 1}, area.Size(), {area.x, -area.y});
  return object;
}

SceneObject& AddPanel(SceneObject& parent, Rect area, SpritePtr picture = nullptr) {
  auto& image = AddRect(parent, area).AddComponent<Image>();
  // Must come before the picture is moved away in the next call, or the test would find it empty
  // and choose the dark colour every time. White leaves a picture's own colours as they are.
  image.SetColor(picture ? Color::White() : Color::Hex(0x211C18));
  image.SetSprite(std::move(picture));
  image.SetCornerRadius(8);
  image.SetBorder(1, Color::Hex(0x463B31));
  return image.sceneObject();
}

void AddText(SceneObject& parent, Rect area, std::string text) {
  AddRect(parent, area).AddComponent<PlainLabel>().SetText(std::move(text));
}

// The callback fills whatever size it is given with one flat colour, so no image file is needed.
SpritePtr Art(int side) {
  return std::make_shared<Sprite>("Art", side, side, [](int width, int height) {
    return std::make_shared<Texture>(width, height, Pixel{60, 120, 160, 255});
  });
}

ScrollView& AddMatchList(SceneObject& page, int rows) {
  SceneObject& view = AddRect(page, {32, 290, 816, 350});
  view.AddComponent<RectMask>();
  SceneObject& content = AddRect(view, {0, 0, 816, 0});
  content.AddComponent<VerticalLayoutGroup>().SetSpacing(8);
  content.AddComponent<ContentSizeFitter>();
  // Shared by all rows, so the number of icon sprites does not grow with the list.
  const SpritePtr icon = Art(52);
  for (int index = 0; index < rows; ++index) {
    // The empty area leaves the row's place to the layout group. At 72 high with gaps of 8, 20
    // rows take 1592, of which the view shows 350.
    SceneObject& row = AddPanel(content, {});
    row.AddComponent<LayoutElement>().SetFixedHeight(72);
    AddPanel(row, {10, 10, 52, 52}, icon);
    AddText(row, {76, 12, 400, 24}, "Wren's game number " + std::to_string(index));
    AddText(row, {76, 38, 400, 24}, "Cascade, live, one computer player");
    AddText(AddPanel(row, {696, 14, 104, 44}), {34, 10, 60, 24}, "Join");
  }
  auto& list = view.AddComponent<ScrollView>();
  list.content = RectTransform::Of(content);
  return list;
}

/// A screen like the lobby: a strip of cards, a list, a side panel and a bar.
ScrollView& BuildLobby(int rows) {
  SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& page = AddRect(canvas, {0, 0, kWidth, kHeight});
  page.AddComponent<Image>().SetColor(Color::Hex(0x14110F));
  SceneObject& bar = AddPanel(page, {0, 656, kWidth, 64});
  SceneObject& side = AddPanel(page, {880, 244, 368, 388});
  // The cards start 204 apart, so the last one runs from 1052 to 1244, inside the width of 1280.
  // The last entry of the side panel ends at 368 of its 388.
  for (const float column : {0, 1, 2, 3, 4, 5}) {
    SceneObject& card = AddPanel(page, {32 + 204 * column, 96, 192, 128});
    // Unlike the icon of the list, each card gets a sprite of its own.
    AddPanel(card, {0, 0, 192, 72}, Art(192));
    AddText(card, {12, 76, 170, 48}, "Corsair Tides\n2 waiting");
    AddText(bar, {300 + 150 * column, 20, 140, 24}, "Collection");
    AddText(AddPanel(side, {16, 16 + 60 * column, 336, 52}), {16, 14, 300, 24}, "Halcyon: your turn");
  }
  return AddMatchList(page, rows);
}

/// A dialog over a dimmed lobby: a large rounded panel with a soft shadow, and fields on it.
void BuildDialog() {
  // The full lobby stays underneath and shows through the dimming, so the frame pays for both
  // canvases and their blending.
  BuildLobby(20);
  SceneObject& canvas = SceneObject::Create<RectTransform>("Dialog");
  canvas.AddComponent<Canvas>().SetSortingOrder(1);
  SceneObject& dim = AddRect(canvas, {0, 0, kWidth, kHeight});
  dim.AddComponent<Image>().SetColor(Color::Black().WithAlpha(0.66F));
  SceneObject& dialog = AddPanel(dim, {330, 176, 620, 368});
  auto& panel = *dialog.GetComponent<Image>();
  panel.SetCornerRadius(16);
  panel.SetShadow(Shadow{.color = Color::Black().WithAlpha(0.5F), .blur = 48});
  // The fields start at 120, 204 and 288; the last ends at 332, within the panel's 368.
  for (const float row : {0, 1, 2}) {
    AddText(AddPanel(dialog, {24, 120 + 84 * row, 572, 44}), {14, 10, 400, 24}, "you@example.com");
  }
}

void BuildShelf() {
  const auto place = [](Vector3 position) -> SceneObject& {
    SceneObject& object = SceneObject::Create("Part");
    object.transform().SetPosition(position);
    return object;
  };
  // The camera stands at z = -5, the boxes at 0 and the wooden wall behind them at 1.
  place({0, 0, -5}).AddComponent<Camera>();
  place({}).AddComponent<Light>(LightKind::Ambient, Color::White(), 0.4F);
  place({0, 3, -3}).AddComponent<Light>(LightKind::Point, Color::White());
  place({0, 0, 1}).AddComponent<MeshRenderer>(MakeQuadMesh({16, 9}),
                                              Material::Lit(Color::White(), PaintWood({})));
  // The centres are 1.5 apart and the boxes 1.3 wide, which leaves gaps of 0.2.
  for (const float x : {-3.75F, -2.25F, -0.75F, 0.75F, 2.25F, 3.75F}) {
    // Made inside the loop, so that each box has its own material and texture.
    const MaterialPtr cover = Material::Lit(Color::White(), Art(512)->ToTexture(520, 696));
    place({x, 0, 0}).AddComponent<MeshRenderer>(MakeBoxMesh({1.3F, 1.74F, 0.34F}, 0.02F), cover);
    place({x, 0, 1}).AddComponent<SoftShape>(Vector2(1.3F, 1.74F), 0.5F, Color::Black().WithAlpha(0.5F));
  }
}

void RedrawBusyScreen(benchmark::State& state) {
  Player player;
  BuildLobby(20);
  // Marks the picture as out of date before each frame; nothing else on this screen changes
  // between frames.
  player.Measure(state, InvalidatePicture);
}
BENCHMARK(RedrawBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void RedrawDialog(benchmark::State& state) {
  Player player;
  BuildDialog();
  player.Measure(state, InvalidatePicture);
}
BENCHMARK(RedrawDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void RedrawShelf(benchmark::State& state) {
  Player player;
  BuildShelf();
  player.Measure(state, InvalidatePicture);
}
BENCHMARK(RedrawShelf)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void StillScreen(benchmark::State& state) {
  Player player;
  BuildShelf();
  BuildLobby(20);
  // The empty change leaves both the shelf and the lobby as they are, so this is the price of a
  // frame with nothing new.
  player.Measure(state, [] {});
}
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);

void ScrollRows(benchmark::State& state) {
  Player player;
  ScrollView& list = BuildLobby(static_cast<int>(state.range(0)));
  float position = 0;
  player.Measure(state, [&] {
    // Starts again from the top of the range: 76 steps reach about 0.988, and the next gives 0.001
    // instead of 1.001. The position carries over from the warm-up, so the loop begins five steps
    // in.
    position = Repeat(position + 0.013F, 1);
    list.SetVerticalNormalizedPosition(position);
  });
}
BENCHMARK(ScrollRows)
    ->Arg(20)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
