/*
 * Leads from the topmost dialog to another, and refreshes the bar's name and login state every
 * frame from the remembered screen name.
 */
#include "shell/menus/global_nav.h"

#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "shell/menus/rules_dialogs.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

void GlobalNav::OpenRules() const { open(Finder::FindOrThrow<RulesDialog>()); }

void GlobalNav::Update() {
  const std::string name = Prefs().RememberedScreenname.Get();
  username->SetLiteralText(name);
  animator->SetBool("LoggedIn", !name.empty());
}

void GlobalNav::signInThenOpen(const Ref<DialogRenderer>& destination) const {
  // Tested here as well as in `open`; otherwise the form would be given a destination without
  // having been shown.
  if (!DialogRenderer::Top()) return;
  open(*loginForm);
  loginForm->ThenContinueTo(*destination);
}

void GlobalNav::open(DialogRenderer& destination) {
  if (const Ref<DialogRenderer> top = DialogRenderer::Top()) {
    top->Goto(destination);
  }
}

}  // namespace qiv::src::menus
