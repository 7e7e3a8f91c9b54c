#pragma once

namespace companions {

/// Enters the screens that the companions share in the screen registry.
void Register();

}  // namespace companions
