/*
 * Sizes scrolled content and swaps a list's rows for notices. Measuring reports what the content
 * wants, and arranging then stretches the content to at least the view. `ListView` builds on both
 * and picks its notices anew at each arrangement, from its state and whether a live row exists.
 */
#include "theme/parts/scroll_area.h"

#include "runtime/ui/layout/layout.h"
#include "theme/tokens.h"

namespace theme {
namespace {

using runtime::Layout;
using runtime::LayoutSize;

constexpr float kRoomForNotice = 168;

}  // namespace

LayoutSize ScrollArea::MeasureWidth() {
  const LayoutSize wish = Layout::MeasureWidth(*content);
  return {horizontal ? kTarget : wish.min, wish.preferred, 1};
}

LayoutSize ScrollArea::MeasureHeight(float width) {
  const float contentWidth = horizontal ? std::max(width, Layout::PreferredWidth(*content)) : width;
  // Height depends on width, so it is measured at the width the content will really get, which may
  // exceed the view's when scrolling sideways.
  const float height = Layout::MeasureHeight(*content, contentWidth).preferred;
  return vertical ? LayoutSize{std::min(height, kTarget), height, 1} : LayoutSize{height, height, 0};
}

void ScrollArea::ArrangeChildren() {
  Vector2 size = ViewRect().Size();
  if (horizontal) {
    // Width comes first, because the height below is measured at it. In a view of 300 by 200,
    // content 500 high becomes 300 by 500, and content 120 high is stretched to 200.
    size.x = std::max(size.x, Layout::PreferredWidth(*content));
  }
  if (vertical) {
    size.y = std::max(size.y, Layout::MeasureHeight(*content, size.x).preferred);
  }
  content->SetSize(size);
}

void ListView::SetState(State value) { setLayoutProperty(state, value); }

LayoutSize ListView::MeasureHeight(float width) {
  // Rows are hidden after a failure, so that state needs the notice's room even when rows exist.
  const float least = hasRows() && state != State::Failed ? 2 * kTarget : kRoomForNotice;
  return {least, std::max(ScrollArea::MeasureHeight(width).preferred, least), 1};
}

void ListView::ArrangeChildren() {
  ScrollArea::ArrangeChildren();
  const bool isEmpty = !hasRows();
  viewport->sceneObject().SetActive(state != State::Failed);
  emptyNotice->SetActive(state == State::Ready && isEmpty);
  loadingNotice->SetActive(state == State::Loading && isEmpty);
  failureNotice->SetActive(state == State::Failed);
  retryButton->SetActive(onRetry.ListenerCount() > 0);
}

bool ListView::hasRows() const {
  const SceneObject& rows = content->sceneObject();
  for (int index = 0; index < rows.ChildCount(); ++index) {
    // A doomed row is still a child but about to go, so it does not keep the empty notice away.
    if (rows.Child(index).ActiveSelf() && !rows.Child(index).IsDoomed()) return true;
  }
  return false;
}

}  // namespace theme
