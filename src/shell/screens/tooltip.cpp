#include "shell/screens/tooltip.h"

#include "runtime/scene/templates.h"
#include "runtime/ui/canvas_group.h"
#include "theme/kit.h"

namespace shell {

namespace {

using namespace theme;

SceneObject& BuildTooltip(SceneObject& parent) {
  // Its corner is put on the middle of the control, which the margin keeps clear.
  const Box margin = Box(parent).Row().Named("Tooltip").Pin(Anchor::LowerLeft).Pad(0, kTarget / 2 + 6);
  margin.Add<runtime::CanvasGroup>().SetBlocksRaycasts(false);
  const Box bubble = margin.Row().Pad(12, kSmallGap).Backed(Tone::Raised).Outlined(Tone::Line);
  bubble.Rounded(kControlRadius).Shadowed().Caption("hub.name").Tinted(Tone::Text);
  return margin;
}

}  // namespace

SceneObject& TooltipTemplate() { return runtime::TemplateOf(BuildTooltip); }

}  // namespace shell
