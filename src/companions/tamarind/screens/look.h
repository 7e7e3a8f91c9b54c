#pragma once

#include "companions/framework/screens/kit.h"

namespace tamarind {

// The foot of the tree stands low; the sky gives way first.
inline const companions::Look kLook{"tmd", theme::kTamarind, {0.5F, 0.45F}};

}  // namespace tamarind
