/*
 * Shows the options dialog and leads on from it to the password, rules, terms, sign-in and quit
 * steps. Showing it sets the signed-in and signed-out groups from the saved preferences and the
 * active scene. Steps that open a dialog from this menu first record where the keys stand, so that
 * they come back to the same control; signing in and changing user start from whichever dialog is
 * on top instead.
 */
#include "hub/options/options_menu.h"

#include "engine/scene/hierarchy.h"
#include "foundation/text/l.h"
#include "input/context/context_creators.h"
#include "online/account/eula_renderer.h"
#include "online/account/login_form.h"
#include "online/account/password_dialogs.h"
#include "online/menus/game_select_menu.h"
#include "runtime/core/format.h"
#include "runtime/device/application.h"
#include "runtime/scene/scenes.h"
#include "runtime/text/markup.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "shell/app/app_commands.h"
#include "shell/dialogs/app_dialogs.h"
#include "shell/menus/rules_dialogs.h"
#include "shell/scenes/scene_names.h"
#include "storage/localization/text_localization.h"
#include "storage/settings/prefs.h"

namespace qiv::src::match::behaviours::renderers::dialogs {

namespace {

using namespace qiv::src::menus;

// A match is recognised by the active scene's name alone. A further playmat scene has to be added
// here, or the sign-in groups would show during its matches.
bool IsMatchOnScreen() {
  const std::string scene = runtime::Scenes::ActiveName();
  return scene == SceneNames::Playmat() || scene == SceneNames::Playmat_Phone ||
         scene == SceneNames::Playmat_Solo() || scene == SceneNames::Playmat_Solo_Phone;
}

}  // namespace

void OptionsMenuRenderer::Awake() { SceneObjectUtil::SetAllActive(desktopOnly, false); }

Routine OptionsMenuRenderer::Show() {
  // The base class shows the dialog first, so a GoBack during the first opening is still ignored.
  // The flag is never cleared, so that holds for the first opening only.
  co_yield DialogRenderer::Show();
  wasShown = true;

  const bool isRemembered = Prefs().RememberAutoLogin.Get();
  SceneObjectUtil::SetAllActive(offlineOnly, !IsMatchOnScreen() && !isRemembered);
  SceneObjectUtil::SetAllActive(onlineOnly, !IsMatchOnScreen() && isRemembered);
  if (username) {
    const std::string name = Prefs().RememberedScreenname.Get();
    // The name is escaped because the label reads markup; a name that contains a tag appears as
    // typed. With no name the label is emptied, which also clears one from an earlier showing.
    username->SetText(name.empty() ? "" : L::LT("login.loggedInAs", runtime::EscapeMarkup(name)));
  }
}

void OptionsMenuRenderer::GoBack() {
  if (wasShown) {
    DialogRenderer::GoBack();
  }
}

void OptionsMenuRenderer::ShowChangePassword() {
  keysComeBackHere();
  Goto<ChangePasswordDialog>();
}

void OptionsMenuRenderer::OpenRules() {
  keysComeBackHere();
  Goto<RulesDialog>();
}

void OptionsMenuRenderer::OpenEula() {
  const std::string url = Prefs().EulaAgreementUrl.Get();
  if (url.empty()) return;
  const std::string locale = ToString(TextLocalization::CurrentLocale());
  CommandUtil::Execute(Make<OpenURL>(runtime::Format("{0}?locale={1}", url, locale)));
}

void OptionsMenuRenderer::OpenEulaInApp() {
  keysComeBackHere();
  Goto<EulaRenderer>();
}

void OptionsMenuRenderer::LogIn() {
  // With the form already on top a second press does nothing; otherwise the form would be opened
  // from itself.
  if (Top().As<LoginForm>()) return;
  Top()->Goto<LoginForm>().ThenContinueTo<GameSelectMenu>();
}

void OptionsMenuRenderer::ChangeUser() {
  if (Top().As<LoginForm>()) return;
  Top()->Goto<LoginForm>().ToChangeUser().ThenContinueTo<GameSelectMenu>();
}

void OptionsMenuRenderer::QuitGame() {
  // Only the way through a dialog records the keys' place, since quitting at once has no way back.
  if (const auto confirmation = Finder::TryFind<QuitConfirmDialog>()) {
    keysComeBackHere();
    Goto(*confirmation);
  } else {
    runtime::Application::Quit();
  }
}

void OptionsMenuRenderer::keysComeBackHere() {
  // The menu is built anew for the keys when it comes back, and they would start on the first tab, whatever
  // page is shown; they return to the control that led away instead.
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
  const Ref<runtime::Selectable> control = selected ? selected->GetComponent<runtime::Selectable>() : nullptr;
  // Nothing is recorded if there is no event system, nothing is selected, the selection is no
  // control, or it lies outside this menu. Callers run this before Goto, while the selection is
  // still here.
  if (control && selected->IsChildOf(sceneObject())) hfi::core::input::StartKeysAt(*selected, control);
}

void OptionsMenuButton::OpenOptions() {
  // Throws if the scene has no options menu.
  CommandUtil::Execute(Finder::FindOrThrow<OptionsMenuRenderer>().Show());
}

}  // namespace qiv::src::match::behaviours::renderers::dialogs
