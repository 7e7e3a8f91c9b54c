/*
 * Waits, pushes the tutorial offer and stays until it is hidden, with the update check run to its
 * end first at startup. The stored `ShowTutorialClient` setting decides whether the offer comes at
 * all, and only the `Never` answer here clears it. Each answer closes the dialog; both refusals
 * also log a `SkipTutorial` message.
 */
#include "shell/startup/tutorial_prompt.h"

#include "content/analytics/analytics_manager.h"
#include "engine/app/device_unique_identifier.h"
#include "runtime/device/application.h"
#include "shell/startup/update_check.h"
#include "storage/settings/prefs.h"

namespace {

void ReportSkip() {
  using namespace qiv::analytics;
  const JsonValue values{{"device_id", hfi::core::device::DeviceUniqueIdentifier::ID()},
                         {"device_type", ToString(runtime::Application::System().Type())},
                         {"occured", LocalTimestamp()},
                         {"client_platform", ToString(runtime::Application::Platform())}};
  AnalyticsSingleton::getManager().logAnalyticsMessage(
      std::make_shared<ClientAnalyticsMessage>("SkipTutorial", values));
}

}  // namespace

bool PromptForTutorialMenu::ShouldPrompt() { return Prefs().ShowTutorialClient.Get(); }

void PromptForTutorialMenu::Yes() {
  GoBack();
  StartTutorialMatch();
}

void PromptForTutorialMenu::NotRightNow() {
  ReportSkip();
  GoBack();
}

void PromptForTutorialMenu::Never() {
  Prefs().ShowTutorialClient.Set(false);
  NotRightNow();
}

Routine GameInitTutorialPrompt::execute() {
  // Checked before the dialog is looked up, so a scene without one is no error once the player has
  // refused for good.
  if (!PromptForTutorialMenu::ShouldPrompt()) co_return;

  const Ref dialog = Finder::FindOrThrow<PromptForTutorialMenu>();
  co_yield WaitForSeconds(GetPromptDelay(*dialog));
  // The player may have left the scene meanwhile.
  if (!dialog) co_return;

  PromptForTutorialMenu::Push(*dialog);
  // A pushed dialog counts as visible only from its second step on.
  co_yield WaitUntil([dialog] { return !dialog || dialog->Visible(); });
  // A dialog destroyed while it shows ends the wait too.
  co_yield WaitWhile([dialog] { return dialog && dialog->Visible(); });
}

Routine GameInitStartupPrompts::execute() {
  co_yield Make<PromptForUpdateCheck>();
  co_yield Make<GameInitTutorialPrompt>();
}
