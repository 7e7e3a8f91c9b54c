/*
 * Links interface components to their rectangle and passes their changes on to layout.
 */
#include "runtime/ui/ui_component.h"

#include <fmt/format.h>

#include "runtime/core/exceptions.h"
#include "runtime/ui/layout/layout.h"

namespace runtime {

RectTransform& UIComponent::rectTransform() const {
  RectTransform* rect = RectTransform::Of(sceneObject());
  if (!rect) {
    throw InvalidOperationException(fmt::format("'{}' needs a RectTransform.", sceneObject().Path()));
  }
  return *rect;
}

void UIComponent::MarkLayoutDirty() {
  // Before the component is awake nothing is marked; OnEnable makes the request again.
  if (!IsAwake()) return;
  if (RectTransform* rect = RectTransform::Of(sceneObject())) {
    Layout::MarkForRebuild(*rect);
  }
}

}  // namespace runtime
