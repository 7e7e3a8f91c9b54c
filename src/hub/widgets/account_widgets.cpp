#include "hub/widgets/account_widgets.h"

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
  cachedScreenName = Prefs().RememberedScreenname.Get();
  cachedScreenNameID = Prefs().RememberedScreennameID.Get();
  if (usernameField) {
    usernameField->SetLiteralText(FullScreenName(cachedScreenName, cachedScreenNameID));
  }
}

}  // namespace ldg::ui
