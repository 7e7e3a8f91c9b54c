/*
 * Builds the corner display of frame rate, memory and system figures, and registers it twice: as a
 * template that brings its own canvas, and as a screen whose sample routine turns the figures on.
 */
#include "shell/screens/diagnostics_overlay.h"

#include "content/diagnostics/diagnostics_display.h"
#include "runtime/assets/resources.h"
#include "runtime/ui/canvas_group.h"
#include "shell/screens/orders.h"
#include "theme/kit.h"
#include "theme/screen_registry.h"

namespace shell {
namespace {

using namespace theme;
using namespace hfi::core::diagnostics;

void BuildFigures(Box canvas) {
  canvas.Add<FPSTracker>();
  auto& display = canvas.Add<TextDiagnosticDisplay>();

  const Box corner = canvas.Column().Pad(kGap).Align(Anchor::UpperRight);
  // Lets clicks through to whatever lies beneath, since the figures are only there to be read.
  corner.Add<runtime::CanvasGroup>().SetBlocksRaycasts(false);
  const Box panel = corner.Column(kSmallGap).Pad(kGap).Backed({Tone::Ground, 0.85F}).Rounded();
  display.backdrop = panel;
  display.fpsText = panel.PlainText(TextRole::Caption).Tinted(Tone::Accent);
  display.memoryText = panel.PlainText(TextRole::Caption).Tinted(Tone::Text);
  display.systemInfoText = panel.PlainText(TextRole::Caption).Tinted(Tone::Text);
}

SceneObject& BuildOverlay(SceneObject& parent) {
  const Box canvas = ScreenCanvas(parent, "DiagnosticsDisplay", Orders::kDiagnostics);
  BuildFigures(canvas);
  return canvas;
}

Routine ShowFigures() {
  // Needs `BuildFigures` to have run, since that adds the display which is looked up here.
  runtime::FindComponentOfType<DiagnosticsDisplay>()->SetVisible(true);
  co_return;
}

}  // namespace

void RegisterDiagnosticsOverlay() {
  runtime::Resources::RegisterTemplate("diagnostics/DiagnosticsDisplay", BuildOverlay);
  Screens::Register("shell/Diagnostics", BuildFigures, ShowFigures);
}

}  // namespace shell
