/*
 * Chooses the tooltip when it is asked, not on a timer: both public reads first bring the state up
 * to date, which is why const methods change mutable fields. New work is done only when the sum of
 * the processors' versions differs from the last one. The offered source is remembered before its
 * delay is judged, because it may bring its own.
 */
#include "engine/tooltips/tooltip_activator.h"

namespace hfi::core::ui::enginegui::tooltips {

Ref<ITooltipSource> TooltipActivator::ActiveTooltip() const {
  updateTooltip();
  return activeTooltip;
}

std::uint64_t TooltipActivator::Version() const {
  updateTooltip();
  // This also counts for a source that is still waiting for its delay.
  if (cachedTooltip && cachedTooltip->Version() != cachedTooltipVersion) {
    cachedTooltipVersion = cachedTooltip->Version();
    markDirty();
  }
  return VersionedModel::Version();
}

void TooltipActivator::updateTooltip() const {
  std::uint64_t versions = 0;
  for (const auto& processor : processors) {
    versions += processor->Version();
  }
  if (std::exchange(cached, versions) == versions) return;

  const ITooltipPressProcessor* offering = findOffering();
  const Ref<ITooltipSource> offered = offering ? offering->CurrentTooltip() : nullptr;
  // By identity, so that a source which was destroyed while it showed still gets hidden.
  if (offered.Id() == activeTooltip.Id()) return;
  remember(offered);

  // One tooltip never gives way straight to another: it is hidden first.
  if (activeTooltip.Id()) {
    // The replacement has to wait for a later change of versions: if A shows and B is offered,
    // this call hides A and a later one can show B.
    activeTooltip = nullptr;
    markDirty();
  } else if (delayFor(*offering) <= offering->TooltipAge()) {
    // An offering exists here, since the ids differ and nothing is active.
    activeTooltip = offered;
    markDirty();
  }
}

const ITooltipPressProcessor* TooltipActivator::findOffering() const {
  for (const auto& processor : processors) {
    if (processor->CurrentTooltip()) return processor.get();
  }
  return nullptr;
}

void TooltipActivator::remember(const Ref<ITooltipSource>& offered) const {
  if (offered.Id() == cachedTooltip.Id()) return;
  cachedTooltip = offered;
  // Noting the version now keeps a newly offered source from counting as changed content.
  cachedTooltipVersion = offered ? offered->Version() : 0;
  delayOverride = offered ? offered->sceneObject().GetComponent<TooltipDelayOverride>() : nullptr;
}

float TooltipActivator::delayFor(const ITooltipPressProcessor& processor) const {
  const bool isTouch = processor.TooltipIsTouch();
  if (delayOverride) {
    const float own = isTouch ? delayOverride->TouchDelay : delayOverride->CursorDelay;
    // Zero is a real delay and shows at once. Cursor and touch fall back separately, so an
    // override may set just one.
    if (own >= 0) return own;
  }
  return isTouch ? TouchDelay : CursorDelay;
}

}  // namespace hfi::core::ui::enginegui::tooltips
