/*
 * Gives controls their hover hints. `AddTooltip` hands a control the bubble's template and its
 * text key, while `BuildHintOverlay` sets up the manager and the canvases once for the scene.
 */
#include "shell/screens/tooltip.h"

#include "foundation/vocabulary.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/canvas_group.h"
#include "shell/hints/tooltip.h"
#include "shell/screens/orders.h"
#include "theme/kit.h"

namespace shell {

namespace {

using namespace theme;

// Half a target reaches from the control's middle to its edge, and 6 more leave a gap: a target of
// 40 would give 26.
SceneObject& BuildTooltip(SceneObject& parent) {
  // Its corner is put on the middle of the control, which the margin keeps clear.
  const Box margin = Box(parent).Row().Named("Tooltip").Pin(Anchor::LowerLeft).Pad(0, kTarget / 2 + 6);
  // Otherwise the bubble could catch the pointer, end the hover that shows it and flicker.
  margin.Add<runtime::CanvasGroup>().SetBlocksRaycasts(false);
  const Box bubble = margin.Row().Pad(12, kSmallGap).Backed(Tone::Raised).Outlined(Tone::Line);
  bubble.Rounded(kControlRadius).Shadowed().Caption("hub.name").Tinted(Tone::Text);
  return margin;
}

}  // namespace

SceneObject& TooltipTemplate() { return runtime::TemplateOf(BuildTooltip); }

void BuildHintOverlay(SceneObject& scene) {
  // One step below the spinners, so that no hint covers them.
  constexpr int kOrder = Orders::kSpinners - 1;
  SceneObject& hints = scene.CreateChild("Hints");
  hints.SetTag(Finder::TAG);
  hints.AddComponent<ldg::moz::MozManager>();
  auto& overlay = hints.AddComponent<ldg::moz::OverlayUI>();
  overlay.mozCanvas = ScreenCanvas(hints, "Moz", kOrder);
  overlay.tooltipCanvas = ScreenCanvas(hints, "Tooltips", kOrder);
}

void AddTooltip(SceneObject& control, std::string key) {
  auto& tooltip = control.AddComponent<ldg::moz::LdgTooltip>();
  tooltip.tooltipTemplate = TooltipTemplate();
  tooltip.SetLocKey(std::move(key));
}

}  // namespace shell
