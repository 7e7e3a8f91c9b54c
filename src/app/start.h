#pragma once

#include <memory>

#include "app/command_line.h"
#include "runtime/device/device.h"

namespace app {

enum class Sound { Speakers, Silent };

/// Puts the app together on a new runtime and loads its first scene. All that is left is to run frames.
void Start(const Options& options, std::shared_ptr<runtime::Device> device, Sound sound);

}  // namespace app
