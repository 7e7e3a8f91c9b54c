/*
 * Gives the companion's screens one shared look, palette included.
 */
#pragma once

#include "companions/framework/screens/kit.h"

namespace zephyr {

inline const companions::Look kLook{"zephyr", theme::kZephyr};

}  // namespace zephyr
