/*
 * Runs the app in a window: the command line gives the options, the app starts on a window device,
 * and frames run until it quits. An exception that reaches main is printed and becomes a failure
 * status.
 */
#include <iostream>

#include "app/product.h"
#include "app/start.h"
#include "runtime/device/window_device.h"
#include "runtime/runtime.h"

namespace {

/// The shape of the device's own screen, small enough for a laptop's.
runtime::Resolution WindowSizeFor(app::DeviceClass deviceClass) {
  switch (deviceClass) {
    case app::DeviceClass::Phone:
      return {1170, 540};
    case app::DeviceClass::Tablet:
      return {1024, 768};
    case app::DeviceClass::Desktop:
      return {1280, 720};
  }
}

void Play(const app::Options& options) {
  // Declared first, so that it is destroyed last, after this function's hold on the window is
  // gone.
  runtime::Runtime player(std::make_shared<runtime::SystemClock>());
  // A size from the command line wins over the shape for the kind of device.
  const runtime::Resolution size = options.size.value_or(WindowSizeFor(options.deviceClass));
  const auto window = std::make_shared<runtime::WindowDevice>(app::Product().name, size.width, size.height,
                                                              options.dataFolder);
  app::Start(options, window, app::Sound::Speakers);
  window->Open();
  // The flag is read between frames, so the frame in which the app quits still runs to its end.
  while (!runtime::Application::HasQuit()) {
    window->WaitForNextFrame();
    player.RunFrame();
  }
}

}  // namespace

int main(int count, char** arguments) {
  try {
    const auto parsed = app::ParseCommandLine(app::Program::Window, count, arguments);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    Play(std::get<app::Options>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "lodge: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
