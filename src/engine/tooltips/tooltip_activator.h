#pragma once

#include <memory>
#include <vector>

#include "engine/tooltips/tooltip_source.h"

namespace hfi::core::ui::enginegui::tooltips {

/// Decides which tooltip shows: the source of the first processor that has one, once it has been pointed at
/// for long enough. Its version moves when that changes, and when the source's content does.
class TooltipActivator : public Tessel::utils::VersionedModel {
 public:
  using Processors = std::vector<std::shared_ptr<ITooltipPressProcessor>>;

  TooltipActivator(float cursorDelay, float touchDelay, Processors processors)
      : CursorDelay(cursorDelay), TouchDelay(touchDelay), processors(std::move(processors)) {}

  Ref<ITooltipSource> ActiveTooltip() const;
  std::uint64_t Version() const override;

  /// In seconds.
  float CursorDelay;
  float TouchDelay;

 private:
  void updateTooltip() const;
  const ITooltipPressProcessor* findOffering() const;
  void remember(const Ref<ITooltipSource>& offered) const;
  float delayFor(const ITooltipPressProcessor& processor) const;

  Processors processors;
  mutable Ref<ITooltipSource> activeTooltip;
  /// The source that was offered last, shown or not.
  mutable Ref<ITooltipSource> cachedTooltip;
  mutable Ref<TooltipDelayOverride> delayOverride;
  mutable std::uint64_t cachedTooltipVersion = 0;
  /// The sum of the processors' versions when they were last looked at.
  mutable std::uint64_t cached = 0;
};

}  // namespace hfi::core::ui::enginegui::tooltips
