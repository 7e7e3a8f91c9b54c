#pragma once

#include "content/web/web_request_command.h"
#include "runtime/json/members.h"
#include "storage/localization/locale.h"

namespace hfi::core::account {

/// What a player entered to get an account, and where it goes.
struct RegistrationRequest {
  std::string PlatformUrl;
  /// Not sent: the request's headers name the client.
  std::string Client;
  std::string Username;
  std::string Fullname;
  std::string Password;
  std::string ScreenName;
};

/// Why the account service refused.
struct RegistrationResponseError {
  int Code = 0;
  std::optional<std::string> Text = {};
  /// The key of the message to show.
  std::optional<std::string> LocKey = {};
  /// A page that says more.
  std::optional<std::string> InfoUrl = {};

  void Describe(runtime::MemberList& members);
};

/// What a sign-up form reads once its command has ended.
class IRegistrationCommand {
 public:
  virtual ~IRegistrationCommand() = default;

  virtual const networking::commands::WebResponseData& Response() const = 0;
  virtual const std::optional<RegistrationResponseError>& ErrorDetails() const = 0;
};

/// Creates an account on the account service. A failure's code is the HTTP status, 408 when the device is
/// offline, or the web request's own when no whole answer came.
class RegisterNewPlatformAccount : public FailableCommand, public IRegistrationCommand {
 public:
  using Locale = Tessel::utils::localization::TextLocalization::Locale;

  static constexpr std::string_view END_POINT = "{0}/account/v2/createaccount";

  /// `getErrorDetails` asks the service to explain a refusal in JSON.
  RegisterNewPlatformAccount(RegistrationRequest request, Locale languageCode, bool getErrorDetails);

  static std::string getLanguageCodeForLocale(Locale languageCode);

  const networking::commands::WebResponseData& Response() const override { return response; }
  const std::optional<RegistrationResponseError>& ErrorDetails() const override { return errorDetails; }

 private:
  Routine execute() override;

  void reportAccountCreated() const;
  void readErrorDetails(const std::string& url);

  RegistrationRequest request;
  Locale languageCode;
  bool getErrorDetails;
  networking::commands::WebResponseData response;
  std::optional<RegistrationResponseError> errorDetails;
};

}  // namespace hfi::core::account
