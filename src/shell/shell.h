#pragma once

namespace shell {

/// Enters the shell's screens in the registry.
void Register();

}  // namespace shell
