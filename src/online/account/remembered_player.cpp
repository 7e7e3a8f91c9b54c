/*
 * Keeps the last player's sign-in data in the preferences. Saving and clearing share one writer,
 * so the silent sign-in flag changes together with the credentials.
 */
#include "online/account/remembered_player.h"

#include "storage/settings/prefs.h"

namespace online::RememberedPlayer {

namespace {

void Store(const Credentials& credentials, bool signsInSilently) {
  Prefs().RememberAutoLogin.Set(signsInSilently);
  Prefs().RememberedPassword.Set(credentials.password);
  Prefs().RememberedUser.Set(credentials.user);
  Prefs().RememberedScreenname.Set(credentials.screenName);
  Prefs().RememberedScreennameID.Set(credentials.screenNameID);
}

}  // namespace

void Save(const Credentials& credentials) { Store(credentials, /*signsInSilently=*/true); }

void Clear() { Store({}, /*signsInSilently=*/false); }

std::string FullName() {
  // The plus sign is added regardless, so after `Clear` this gives "+" and not an empty text.
  return Prefs().RememberedScreenname.Get() + "+" + Prefs().RememberedScreennameID.Get();
}

}  // namespace online::RememberedPlayer
