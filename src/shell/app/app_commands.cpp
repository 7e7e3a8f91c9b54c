/*
 * Commands that end the session, quit the app or open an address. Logout and quit hand a shared
 * request to an endorser, wait for its routine, and then read from that same request whether it
 * was denied.
 */
#include "shell/app/app_commands.h"

#include "runtime/device/application.h"
#include "serialization/session/session_provider.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"

Routine Logout::execute() {
  auto& endorser = Finder::FindOrThrow<LogoutEndorser>();
  const auto request = std::make_shared<LogoutRequest>();
  if (showLogoutConfirmation) {
    co_yield endorser.Endorse(request);
  }
  if (!request->Denied()) {
    hfi::core::session::SessionProvider::Find().Logout();
    co_yield CommandUtil::Execute(Make<ChangeScene>(SceneNames::Menus()));
  }
  co_yield NextFrame();
}

Routine ExitApplication::execute() {
  if (!forced) {
    const auto request = std::make_shared<ExitApplicationRequest>();
    co_yield Finder::FindOrThrow<ExitApplicationEndorser>().Endorse(request);
    if (request->Denied()) co_return;
  }
  runtime::Application::Quit();
  // Keeps the command from completing while the quit takes effect, so that whoever waits on it
  // does not go on to a next step.
  while (true) {
    co_yield NextFrame();
  }
}

Routine OpenURL::execute() {
  runtime::Application::OpenUrl(url);
  co_return;
}

void OpenURLButton::OpenMoreInfoUrl(const std::string& url) {
  if (url.empty()) return;
  CommandUtil::Execute(Make<OpenURL>(url));
}
