#include "shell/shell.h"

#include "shell/screens/standard_dialogs.h"
#include "shell/screens/standard_prompts.h"

namespace shell {

void Register() {
  RegisterStandardDialogScreens();
  RegisterStandardPromptScreens();
}

}  // namespace shell
