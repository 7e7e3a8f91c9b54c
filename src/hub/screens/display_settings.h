#pragma once

#include "theme/kit.h"

namespace hub {

/// Rows for a column of options.
void BuildQualitySetting(theme::Box column);
/// The window and the resolution, which only a desktop can choose.
void BuildScreenSettings(theme::Box column);

}  // namespace hub
