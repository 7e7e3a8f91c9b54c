/*
 * Builds the containers that arrange a screen, from plain columns and rows to cards, settings and
 * scrolling lists. Each `Container` call adds a child to `inside` and returns a widget that
 * further calls refine in a chain. Larger pieces start from smaller ones: `CardRow` from `Row`,
 * `Divider` from `Space`. The scrolling ones share `AddScrollArea`, which nests the content in a
 * viewport and sets a scrollbar beside it.
 */
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/grid_layout_group.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "theme/kit/making.h"

namespace theme {
namespace {

using namespace making;
using runtime::RectOffset, runtime::RectTransform;

/// The mask reaches this far beyond the view, so that focus rings are not cut off.
constexpr float kRingRoom = 4;
constexpr float kScrollbarBreadth = 12;
// Taken off both long sides of the handle: with anchors stretched across the track, 12 - 2 * 4
// leaves a handle 4 thick.
constexpr float kScrollbarInset = 4;

/// The bar lies just outside the view, in the margin that every parent leaves, and so takes no room.
runtime::Scrollbar& AddScrollbar(SceneObject& view, runtime::Axis axis) {
  const bool isVertical = axis == runtime::kVertical;
  const Box track = Child(view, "Scrollbar");
  // The track is anchored to the right edge when vertical and to the bottom edge when horizontal.
  // The offsets then push it out: a vertical bar spans 2 to 14 beyond the right edge, a horizontal
  // one 2 to 14 below the bottom.
  track.Rectangle().SetAnchors(isVertical ? Vector2(1, 0) : Vector2(0, 0),
                               isVertical ? Vector2(1, 1) : Vector2(1, 0));
  track.Rectangle().SetOffsets({isVertical ? 2 : 0, isVertical ? 0 : -kScrollbarBreadth - 2},
                               {isVertical ? kScrollbarBreadth + 2 : 0, isVertical ? 0 : -2});

  runtime::Image& handle = AddImage(Child(track, "Handle"), kRound);
  handle.rectTransform().SetSizeDelta(isVertical ? Vector2(-2 * kScrollbarInset, 0)
                                                 : Vector2(0, -2 * kScrollbarInset));
  track.Add<runtime::CanvasGroup>();
  auto& look = track.Add<ControlLook>();
  look.AddSurface(handle, {{Tone::Muted, 0.4F}}, {});

  auto& bar = *AddControl<runtime::Scrollbar>(look);
  // Keeps directional navigation from stopping at the bar.
  bar.navigation.mode = runtime::Navigation::Mode::None;
  bar.handleRect = handle.rectTransform();
  bar.SetDirection(isVertical ? runtime::TrackDirection::BottomToTop : runtime::TrackDirection::LeftToRight);
  return bar;
}

template <class Area>
Widget<Area> AddScrollArea(SceneObject& object, runtime::Axis axis, float gap) {
  const Box viewport = Child(object, "Viewport");
  viewport.Add<runtime::EmptyImage>();
  viewport.Add<runtime::RectMask>().SetPadding(RectOffset::All(-kRingRoom));

  SceneObject& content = Child(viewport, "Content");
  // The point (0, 1) is the top left corner, where both a column and a row begin.
  RectTransform::Of(content)->Pin({0, 1}, {});
  if (axis == runtime::kVertical) {
    AsColumn(content, gap);
  } else {
    AsRow(content, gap);
  }

  auto& area = object.AddComponent<Area>();
  area.viewport = viewport;
  area.content = RectTransform::Of(content);
  // Exactly one axis scrolls, the one that the content is laid out along.
  area.vertical = axis == runtime::kVertical;
  area.horizontal = !area.vertical;
  area.hidesIdleScrollbars = true;
  area.SetScrollbar(axis, AddScrollbar(object, axis));
  // The widget stands for `object`, but what is put into it goes to `content`, so that it scrolls.
  return Widget<Area>(area, object, content).Refillable();
}

// The notice hangs from the list's own object, beside the viewport, and is no part of the rows
// that scroll. It starts hidden.
Box AddNotice(SceneObject& list, std::string name) {
  return Box(list).Column(12).Named(std::move(name)).Pad(kGap, kSmallGap).Centered().Hidden();
}

}  // namespace

Box Container::Column(float gap) const { return AsColumn(Child(*inside, "Column"), gap); }

Box Container::Row(float gap) const { return AsRow(Child(*inside, "Row"), gap); }

Box Container::Panes(float gap) const {
  const Box panes = Row(gap).Named("Panes");
  // A plain row leaves its children at their own height; panes are stretched to the height of the
  // row.
  panes.Object().GetComponent<runtime::LinearLayoutGroup>()->SetExpandsChildren(runtime::kVertical, true);
  return panes.Grow();
}

Box Container::Grid(Vector2 smallestCell, float gap) const {
  const Box box = Child(*inside, "Grid");
  auto& grid = box.Add<runtime::GridLayoutGroup>();
  // This is a lower bound, since cells are stretched. With a width of 100 and a gap of 10, a row
  // of 350 fits three columns, 320 in all, and each is widened to 110.
  grid.SetCellSize(smallestCell);
  grid.SetStretchesCells(true);
  return box.Gap(gap).Refillable();
}

Box Container::Stack() const { return Child(*inside, "Stack"); }

Box Container::Card() const {
  return Column(12).Named("Card").Pad(kGap).Backed(Tone::Panel).Outlined(Tone::Line).Rounded();
}

Box Container::CardRow() const {
  return Row(kGap).Pad(kGap, 10).MinHeight(kTarget).Backed(Tone::Panel).Outlined(Tone::Line).Rounded();
}

Box Container::Setting(const Words& name, const Words& note, Ref<SceneObject>* noteObject) const {
  const Box row = Row(kGap).Named(name.NameOr("Setting")).MinHeight(kTarget);
  // Growing pushes the control that is added next to the far end of the row.
  const Box texts = row.Column(0).Grow();
  texts.Text(name);
  // A blank note makes no caption, and `noteObject` then keeps whatever it held before.
  if (!note.IsBlank()) {
    const TextWidget caption = texts.Caption(note);
    if (noteObject) {
      *noteObject = caption;
    }
  }
  return row;
}

Box Container::Labelled(const Words& name) const {
  const Box column = Column(6).Named(name.NameOr("Labelled"));
  column.Caption(name);
  return column;
}

Box Container::Spacer() const { return Stack().Named("Spacer").Grow(); }

Box Container::Space(float length) const {
  const Box space = Stack().Named("Space");
  // The length runs along the parent's flow: a width inside a row, a height everywhere else.
  return flowOf(*inside) == runtime::kHorizontal ? space.Width(length) : space.Height(length);
}

Box Container::Divider() const {
  const Box line = Space(1).Named("Divider").Backed(Tone::Line);
  return flowOf(*inside) == runtime::kHorizontal ? line.Height(kWideGap) : line;
}

Widget<ScrollArea> Container::Scroll(float gap) const {
  return AddScrollArea<ScrollArea>(Child(*inside, "Scroll"), runtime::kVertical, gap);
}

Widget<ScrollArea> Container::ScrollRow(float gap) const {
  return AddScrollArea<ScrollArea>(Child(*inside, "Scroll"), runtime::kHorizontal, gap);
}

Widget<ListView> Container::List(const ListNotices& notices) const {
  const auto list = AddScrollArea<ListView>(Child(*inside, "List"), runtime::kVertical, kSmallGap);

  const Box empty = AddNotice(list.Object(), "Empty");
  empty.Icon(notices.emptyIcon, 40).Tinted({Tone::Muted, 0.6F});
  empty.Text(notices.empty).Tinted(Tone::Muted);

  const Box loading = AddNotice(list.Object(), "Loading");
  loading.Spinner();
  loading.Text(notices.loading).Tinted(Tone::Muted);

  const Box failure = AddNotice(list.Object(), "Failed");
  failure.Icon("cloud_off", 32).Tinted(Tone::Bad);
  failure.Text(notices.failed).Tinted(Tone::Muted);

  list->emptyNotice = empty;
  list->loadingNotice = loading;
  list->failureNotice = failure;
  // `onRetry` is looked up at the press, so code may set it after the list is built.
  list->retryButton =
      failure.Secondary("kit.list.retry").OnClick(*list, [](ListView& view) { view.onRetry.Invoke(); });
  return list;
}

}  // namespace theme
