/*
 * Gathers the registrations of the shell's screens behind one call; a new group of screens has to
 * be added to `Register` to appear in the registry.
 */
#include "shell/shell.h"

#include "shell/screens/debug_panels.h"
#include "shell/screens/diagnostics_overlay.h"
#include "shell/screens/obb_loader.h"
#include "shell/screens/rules.h"
#include "shell/screens/standard_dialogs.h"
#include "shell/screens/standard_prompts.h"
#include "shell/screens/startup_screens.h"

namespace shell {

void Register() {
  RegisterStandardDialogScreens();
  RegisterStandardPromptScreens();
  RegisterObbLoaderScreens();
  RegisterDiagnosticsOverlay();
  RegisterDebugPanels();
  RegisterStartupScreens();
  RegisterRulesScreens();
}

}  // namespace shell
