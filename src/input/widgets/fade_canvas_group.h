#pragma once

#include <functional>

#include "foundation/commands/command.h"
#include "runtime/ui/canvas_group.h"

namespace hfi::core::input {

/// Fades a group in or out. Like `InverseLerpOverTime` it stops one step short of the end, so a caller that
/// leaves the group on the screen sets the last alpha itself. It goes on quietly if the group is destroyed.
class FadeCanvasGroup : public commands::Command {
 public:
  enum class FadeTypes { OpaqueToTransparent = 0, TransparentToOpaque = 1 };

  FadeCanvasGroup(Ref<runtime::CanvasGroup> group, FadeTypes type, float durationSecs,
                  std::function<double()> getTime = Time::Now)
      : CanvasGroup(std::move(group)),
        FadeType(type),
        DurationSecs(durationSecs),
        getTime(std::move(getTime)) {}

  const Ref<runtime::CanvasGroup> CanvasGroup;
  const FadeTypes FadeType;
  const float DurationSecs;

 private:
  Routine execute() override;
  float alphaAt(float progress) const;

  std::function<double()> getTime;
};

}  // namespace hfi::core::input
