/*
 * Times the themed list in two ways: replacing all its rows, and scrolling through rows that stay.
 * ListPage assembles the page once; Fill and Draw then end in a frame and a paint, so layout and
 * drawing lists are included. Only scrolling counts allocations.
 */
#include <benchmark/benchmark.h>

#include "runtime/scene/templates.h"
#include "support/allocations.h"
#include "support/painted_screen.h"
#include "theme/kit.h"

namespace theme {
namespace {

SceneObject& BuildRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton();
  row.Picture("art/titles/cobalt/icon").Size(48, 48).Rounded();
  const Box names = row.Column(0).Grow();
  // Has no text yet; Fill names each copy through the label that it finds in the row.
  names.Strong().OneLine();
  names.Caption(Literal("Cascade · Live · 2 seats open"));
  row.Badge(Literal("2/4"));
  return row;
}

/// A page with a list of matches, each under a name of its own.
struct ListPage : PaintedScreen {
  ListPage() {
    Assemble([this] {
      const Box screen = ScreenCanvas(SceneObject::Create("Scene"), "Canvas");
      canvas = screen.Object().GetComponent<runtime::Canvas>();
      list = screen.Column().Pad(kPageMargin).List();
    });
  }

  void Fill(std::int64_t rows) {
    for (const Ref<SceneObject>& row : list->content->sceneObject().Children()) {
      Destroy(row);
    }
    for (std::int64_t index = 0; index < rows; ++index) {
      Instantiate(runtime::TemplateOf(BuildRow), list->content->sceneObject())
          .GetComponentInChildren<runtime::Label>()
          ->SetText("Table " + std::to_string(index));
    }
    Draw();
  }

  Ref<ListView> list;
};

void FillList(benchmark::State& state) {
  ListPage page;
  // A first row before the loop keeps one-time costs out of the figures.
  page.Fill(1);
  for (auto _ : state) {
    page.Fill(state.range(0));
  }
}
BENCHMARK(FillList)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void ScrollList(benchmark::State& state) {
  ListPage page;
  page.Fill(state.range(0));
  float step = 0.01F;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // The position swings between 0.49 and 0.51, so every frame scrolls while the list stays near
    // its middle.
    step = -step;
    page.list->SetVerticalNormalizedPosition(0.5F + step);
    page.Draw();
  }
}
BENCHMARK(ScrollList)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace theme
