#pragma once

#include <optional>

#include "runtime/animation/tween.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/vocabulary.h"

namespace boardgames::util::ScrollRectUtil {

/// Scrolls until the item is in the middle of the view, or as near to it as the view may go. An empty
/// viewport or content means the view's own. With a duration it glides there, whatever the time scale, and
/// gives the tween.
std::optional<runtime::Tween> ScrollTo(const Ref<runtime::ScrollView>& scrollRect,
                                       const runtime::RectTransform& targetItem,
                                       Ref<runtime::RectTransform> viewportRect = nullptr,
                                       Ref<runtime::RectTransform> contentRect = nullptr,
                                       float scrollDuration = 0);

/// The centre of the rectangle.
Vector3 GetWidgetWorldPoint(const runtime::RectTransform& target);
Vector3 GetWorldPointInWidget(const runtime::RectTransform& target, Vector3 worldPoint);

/// The child of the content that is or holds `startTransform`; empty when that lies elsewhere. Throws
/// ArgumentException when either is missing.
Ref<runtime::RectTransform> GetContentChildTransformInAncestor(
    const Ref<runtime::RectTransform>& startTransform, const Ref<runtime::RectTransform>& contentTransform);

}  // namespace boardgames::util::ScrollRectUtil
