#pragma once

#include "runtime/device/application.h"

namespace app {

/// The name, identifier and version under which Game Lodge is known.
runtime::Application::Product Product();

}  // namespace app
