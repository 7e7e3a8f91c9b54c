/*
 * Sets up hover hints: one tagged object carries their manager and overlay, and a control gets a
 * tooltip that finds its text by key.
 */
#include "hub/screens/hints.h"

#include "foundation/vocabulary.h"
#include "shell/hints/tooltip.h"
#include "shell/screens/orders.h"
#include "shell/screens/tooltip.h"

namespace hub {

using namespace theme;

void BuildHintOverlay(SceneObject& scene) {
  // One below the spinners, which so stay above both hint canvases; 100 there would give 99 here.
  constexpr int kOrder = shell::Orders::kSpinners - 1;
  SceneObject& hints = scene.CreateChild("Hints");
  hints.SetTag(Finder::TAG);
  hints.AddComponent<ldg::moz::MozManager>();
  auto& overlay = hints.AddComponent<ldg::moz::OverlayUI>();
  overlay.mozCanvas = ScreenCanvas(hints, "Moz", kOrder);
  overlay.tooltipCanvas = ScreenCanvas(hints, "Tooltips", kOrder);
}

void AddTooltip(SceneObject& control, std::string key) {
  auto& tooltip = control.AddComponent<ldg::moz::LdgTooltip>();
  tooltip.tooltipTemplate = shell::TooltipTemplate();
  tooltip.SetLocKey(std::move(key));
}

}  // namespace hub
