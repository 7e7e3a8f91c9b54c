#pragma once

#include <string>

#include "engine/app/endorsement.h"
#include "foundation/vocabulary.h"

namespace qiv::src::menus {
class DialogRenderer;
}

struct LogoutRequest : hfi::core::endorsement::Request {};
class LogoutEndorser : public hfi::core::endorsement::SubscribableEndorser<LogoutRequest> {};

/// Ends the session and returns to the menus.
class Logout : public Command {
 public:
  /// Without the confirmation, the endorser's subscribers are not asked.
  explicit Logout(bool showLogoutConfirmation = true) : showLogoutConfirmation(showLogoutConfirmation) {}

 private:
  Routine execute() override;

  bool showLogoutConfirmation;
};

/// Asked by `ExitApplication` only. A closed window raises `hfi::core::client::ExitApplicationRequest`.
struct ExitApplicationRequest : hfi::core::endorsement::Request {};
class ExitApplicationEndorser : public hfi::core::endorsement::SubscribableEndorser<ExitApplicationRequest> {
};

/// Quits the app. It completes only when the quit is denied.
class ExitApplication : public Command {
 public:
  explicit ExitApplication(bool forced = false) : forced(forced) {}

 private:
  Routine execute() override;

  bool forced;
};

/// Hands an address to the browser, the store or the app that its scheme names.
class OpenURL : public Command {
 public:
  explicit OpenURL(std::string url) : url(std::move(url)) {}
  /// For a dialog's button: the dialog changes nothing.
  OpenURL(std::string url, const Ref<qiv::src::menus::DialogRenderer>& /*dialog*/)
      : OpenURL(std::move(url)) {}

 private:
  Routine execute() override;

  std::string url;
};

/// Opens an app's page in the store.
class OpenPlatformStore : public OpenURL {
 public:
  explicit OpenPlatformStore(const std::string& id) : OpenURL("market://details?id=" + id) {}
};

/// For a button that leads to a web page.
class OpenURLButton : public Component {
 public:
  /// Ignores an empty address.
  void OpenMoreInfoUrl(const std::string& url);
};
