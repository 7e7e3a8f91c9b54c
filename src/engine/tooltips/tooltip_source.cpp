/*
 * Counts content changes lazily: a change sets a mark, and the next read of the version turns it
 * into one step, however many changes came before.
 */
#include "engine/tooltips/tooltip_source.h"

#include "engine/scene/component_lookups.h"

namespace hfi::core::ui::enginegui::tooltips {

std::uint64_t TooltipSource::Version() const {
  if (std::exchange(isDirty, false)) {
    ++version;
  }
  return version;
}

void TooltipSource::Awake() {
  bounds = GetComponent<ComponentBounds>();
  awake();
}

void StringTooltipSource::SetTooltipString(std::string value) {
  tooltipString = std::move(value);
  markDirty();
}

// Called only to throw when the bounds are missing.
void StringTooltipSource::awake() { SceneObjectUtil::GetComponentOrThrow<ComponentBounds>(sceneObject()); }

}  // namespace hfi::core::ui::enginegui::tooltips
