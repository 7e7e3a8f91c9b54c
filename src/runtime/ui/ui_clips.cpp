/*
 * Builds animation tracks for widgets by handing Set a target object, a getter, a setter and the
 * value to reach.
 */
#include "runtime/ui/ui_clips.h"

#include "runtime/ui/canvas_group.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/rect_transform.h"

namespace runtime::clips {
namespace {

// The group is added when the track is built, not when it plays.
CanvasGroup& GroupOf(Subject subject) { return subject.object.GetOrAddComponent<CanvasGroup>(); }

// The subject must have a RectTransform.
RectTransform& RectangleOf(Subject subject) { return *subject.object.GetComponent<RectTransform>(); }

}  // namespace

Track<float> Fade(Subject subject, float alpha) {
  return Set(GroupOf(subject), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha);
}

Track<bool> AcceptInput(Subject subject, bool accepted) {
  const auto write = [](CanvasGroup& group, bool value) {
    group.SetInteractable(value);
    group.SetBlocksRaycasts(value);
  };
  // Interactable alone is read back, while both flags are written together.
  return Set(GroupOf(subject), &CanvasGroup::Interactable, write, accepted);
}

Track<Vector2> Slide(Subject subject, Vector2 position) {
  return Set(RectangleOf(subject), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
             position);
}

}  // namespace runtime::clips
