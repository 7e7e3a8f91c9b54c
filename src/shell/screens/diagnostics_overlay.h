#pragma once

namespace shell {

/// Registers the template "diagnostics/DiagnosticsDisplay", which start-up uses when the configuration
/// allows.
void RegisterDiagnosticsOverlay();

}  // namespace shell
