#pragma once

#include <filesystem>
#include <memory>

#include "runtime/device/test_device.h"
#include "runtime/runtime.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/draw_list.h"

/// The headless app on a stepped clock, with one canvas that is painted after each frame as the renderer
/// would, so that a benchmark counts layout and painting but no GL.
struct PaintedScreen {
  PaintedScreen() {
    runtime::Device::Install(std::make_shared<runtime::TestDevice>(std::filesystem::temp_directory_path()));
  }

  void Draw() {
    clock->Advance(1.0 / 60);
    app.RunFrame();
    quads.quads.clear();
    canvas->Paint(quads);
  }

  std::shared_ptr<runtime::SteppedClock> clock = std::make_shared<runtime::SteppedClock>();
  runtime::Runtime app{clock};
  runtime::Ref<runtime::Canvas> canvas;
  runtime::DrawList quads;
};
