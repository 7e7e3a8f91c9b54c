#pragma once

// All that a screen's builder needs. docs/screens.md explains it.

#include "theme/kit/frames.h"
#include "theme/kit/widget.h"
