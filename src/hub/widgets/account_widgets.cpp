/*
 * Polls the remembered name and id every frame and rewrites the label only when either differs
 * from the cached pair. The terms buttons are instead set once per enabling, from the renderer
 * found at that moment.
 */
#include "hub/widgets/account_widgets.h"

#include "online/account/eula_renderer.h"
#include "storage/settings/prefs.h"

namespace ldg::ui {

std::string FullScreenName(const std::string& name, const std::string& id) {
  return name.empty() ? "" : name + "+" + id;
}

void SetLoginUsername::Update() {
  if (Prefs().RememberedScreenname.Get() != cachedScreenName ||
      Prefs().RememberedScreennameID.Get() != cachedScreenNameID) {
    redraw();
  }
}

void SetLoginUsername::redraw() {
  // The cache is filled even without a label; otherwise Update would see the same difference and
  // call this again every frame.
  cachedScreenName = Prefs().RememberedScreenname.Get();
  cachedScreenNameID = Prefs().RememberedScreennameID.Get();
  if (usernameField) {
    usernameField->SetLiteralText(FullScreenName(cachedScreenName, cachedScreenNameID));
  }
}

void EulaRequirementsRenderer::OnEnable() {
  if (eulaButtons) {
    eulaButtons->SetActive(Finder::FindOrThrow<qiv::src::menus::EulaRenderer>().ShowRequirements());
  }
}

}  // namespace ldg::ui
