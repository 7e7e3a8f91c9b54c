#pragma once

namespace content {

/// Registers this module's messages and fills the hooks that lower modules leave for it. Call it once for
/// each runtime, before the first scene.
void Register();

}  // namespace content
