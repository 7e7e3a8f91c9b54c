/*
 * Keeps the rectangles of a tree measured, sized and placed. A mark dirties a rectangle and its
 * ancestors and queues the topmost one; the queue is settled once a frame or on demand. Settling
 * goes from parent to child, since a parent's arranging decides the sizes its children start from.
 * Measurements are cached in the nodes until a mark drops them.
 */
#include "runtime/ui/layout/layout.h"

#include "runtime/core/log.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/statics.h"
#include "runtime/ui/canvas.h"

namespace runtime {
namespace {

/// A fitter inside a group takes a second pass. What never settles goes on in the next frame.
constexpr int kMaxPasses = 8;

struct LayoutQueue {
  /// The topmost rectangle of each tree that changed.
  std::vector<Ref<RectTransform>> waiting;
  std::vector<Ref<RectTransform>> settling;
  bool busy = false;
  Subscription everyFrame = FrameEvent(FramePhase::Layout).Subscribe([] {
    Canvas::FitAll();
    Layout::RebuildNow();
  });
};

/// The winning answer to one question.
struct Vote {
  // A negative answer abstains. Answers of 50 at priority 0, then 30 and 40 at priority 1, leave
  // 50, 30 and 40 in turn: a higher priority replaces the value, an equal one keeps the larger.
  void Cast(float answer, int answerPriority) {
    if (answer < 0 || answerPriority < priority) return;
    value = answerPriority > priority ? answer : std::max(value, answer);
    priority = answerPriority;
  }

  float value = 0;
  int priority = std::numeric_limits<int>::min();
};

// Holds a separate vote for each question, so one component may decide the minimum and another the
// preferred size. A question that nobody answers gives 0.
template <class Ask>
LayoutSize poll(const RectNode& node, Ask ask) {
  Vote min;
  Vote preferred;
  Vote flexible;
  for (UIComponent* component : node.components) {
    auto* element = IsLive(component) ? dynamic_cast<ILayoutElement*>(component) : nullptr;
    if (!element) continue;
    const LayoutSize answer = ask(*element);
    min.Cast(answer.min, element->LayoutPriority());
    preferred.Cast(answer.preferred, element->LayoutPriority());
    flexible.Cast(answer.flexible, element->LayoutPriority());
  }
  // A size that was set on purpose is not overruled by the minimum of what lies inside.
  if (preferred.priority > min.priority) {
    // A minimum of 60 at priority 0 under a preferred size of 40 at priority 1 drops to 40. At
    // equal priority the minimum stays, and the preferred size is raised to it below.
    min.value = std::min(min.value, preferred.value);
  }
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

// Looks up the list by index on each turn, so that a step which causes it to be rebuilt leaves no
// stale iterator behind.
void runStep(const RectTransform& rect, void (UIComponent::*step)()) {
  for (std::size_t index = 0; index < rect.Node().components.size(); ++index) {
    UIComponent* component = rect.Node().components[index];
    if (IsLive(component)) RunLogged([&] { (component->*step)(); }, component);
  }
}

}  // namespace

void Layout::MarkForRebuild(RectTransform& rect) {
  if (!rect.sceneObject().ActiveInHierarchy()) return;
  InvalidatePicture();

  RectTransform* top = &rect;
  // An ancestor's measurements may be built from those of its children, so the caches are dropped
  // all the way up.
  for (RectTransform* step = &rect; step; step = step->ParentRect()) {
    step->node->needsLayout = true;
    step->node->width.reset();
    step->node->height.reset();
    top = step;
  }
  // The flag keeps a tree from being queued twice, however many of its rectangles change.
  if (!std::exchange(top->node->queuedForLayout, true)) {
    Static<LayoutQueue>().waiting.emplace_back(top);
  }
}

void Layout::RebuildNow() {
  auto& queue = Static<LayoutQueue>();
  // A step that asks for a rebuild while one is running returns here, with its marks left for a
  // later pass.
  if (queue.busy) return;
  queue.busy = true;
  const ScopeExit done([&queue] { queue.busy = false; });

  for (int pass = 0; pass < kMaxPasses && !queue.waiting.empty(); ++pass) {
    queue.settling.clear();
    // Swapped out, so that marks made while settling go to the other list and not into the one
    // being walked. The flag is cleared before settling for the same reason: the tree can be
    // queued again.
    queue.settling.swap(queue.waiting);
    for (const Ref<RectTransform>& top : queue.settling) {
      if (!top) continue;
      top->node->queuedForLayout = false;
      settle(*top);
    }
  }
}

LayoutSize Layout::MeasureWidth(const RectTransform& rect) {
  RectNode& node = rect.Node();
  if (!node.width) {
    node.width = poll(node, [](ILayoutElement& element) { return element.MeasureWidth(); });
  }
  return *node.width;
}

LayoutSize Layout::MeasureHeight(const RectTransform& rect, float width) {
  RectNode& node = rect.Node();
  if (!node.height || node.heightMeasuredAtWidth != width) {
    node.height = poll(node, [width](ILayoutElement& element) { return element.MeasureHeight(width); });
    node.heightMeasuredAtWidth = width;
  }
  return *node.height;
}

float Layout::PreferredHeight(const RectTransform& rect) {
  return MeasureHeight(rect, rect.Size().x).preferred;
}

void Layout::Place(RectTransform& child, Vector2 fromTopLeft, Vector2 size) {
  // Past the setters: the child is settled next, and its ancestors need not hear of their own doing.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // The anchor is the top left corner and y runs upwards, hence the minus signs. A 100 by 40 child
  // with a central pivot, placed at (10, 20), gets (10 + 50, -20 - 20) = (60, -40).
  child.SetAnchoredPosition(
      {fromTopLeft.x + size.x * child.pivot.x, -fromTopLeft.y - size.y * (1 - child.pivot.y)});
}

void Layout::settle(RectTransform& rect) {
  RectNode& node = *rect.node;
  const SceneObject& object = rect.sceneObject();
  // A mark reaches every ancestor, so a clean rectangle of unchanged size can be skipped with all
  // that lies below it.
  if (!object.ActiveInHierarchy() || (!node.needsLayout && node.settledSize == rect.Size())) return;
  node.needsLayout = false;

  // Fitting comes first, as it may change the size that the next two steps work with.
  // `needsLayout` is already cleared, so a mark made by a step survives for the next pass.
  runStep(rect, &UIComponent::FitSelf);
  if (SetVisibleProperty(node.settledSize, rect.Size())) {
    runStep(rect, &UIComponent::OnRectSizeChanged);
  }
  runStep(rect, &UIComponent::ArrangeChildren);
  for (int index = 0; index < object.ChildCount(); ++index) {
    if (RectTransform* child = RectTransform::Of(object.Child(index))) {
      settle(*child);
    }
  }
}

}  // namespace runtime
