#pragma once

#include "content/web/post_requests.h"
#include "foundation/ids/platform_token.h"
#include "platform/auth/auth_response_error.h"

namespace hfi::core::platform::auth {

/// Trades credentials for a token with one POST. It only fetches: the caller makes the token the current one.
class GetPlatformTokenBase : public FailableCommand {
 public:
  static constexpr std::string_view PlatformAccountBannedUnlocalizedResponse = "Account is banned.";

  /// The HTTP code of a refusal, or -1 when no readable answer came. Throws InvalidOperationException until
  /// the command has finished.
  ErrorInfo Status() const override;

  /// 0 when the service never answered.
  int ResponseCode() const { return responseCode; }
  const std::optional<authentication::AuthResponseError>& ResponseError() const { return responseError; }
  const std::optional<authentication::PlatformToken>& PlatformToken() const { return platformToken; }

 protected:
  using HttpPostRequest = networking::commands::HttpPostRequest;

  explicit GetPlatformTokenBase(std::string authServerURL) : authServerURL(std::move(authServerURL)) {}

  virtual std::shared_ptr<HttpPostRequest> generateHttpPostRequest() const = 0;

  std::string authServerURL;

 private:
  Routine execute() override;

  ErrorInfo readRefusal(const std::string& body);
  ErrorInfo readToken(const std::string& body);

  int responseCode = 0;
  std::optional<authentication::AuthResponseError> responseError;
  std::optional<authentication::PlatformToken> platformToken;
};

/// The credentials are a form.
class GetPlatformTokenWithForm : public GetPlatformTokenBase {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  GetPlatformTokenWithForm(std::string url, runtime::WebForm form);
  GetPlatformTokenWithForm(std::string url, const Fields& fields);

 private:
  std::shared_ptr<HttpPostRequest> generateHttpPostRequest() const override;

  runtime::WebForm form;
};

/// The credentials are any record, posted as JSON.
class GetPlatformTokenWithJSONPost : public GetPlatformTokenBase {
 public:
  template <class T>
  GetPlatformTokenWithJSONPost(std::string url, const T& credentials)
      : GetPlatformTokenBase(std::move(url)), body(runtime::ToJsonValue(credentials)) {}

 private:
  std::shared_ptr<HttpPostRequest> generateHttpPostRequest() const override;

  runtime::JsonValue body;
};

/// For a registered player.
class GetPlatformToken : public GetPlatformTokenWithForm {
 public:
  using GetPlatformTokenWithForm::GetPlatformTokenWithForm;
  GetPlatformToken(std::string url, const std::string& username, const std::string& password);
};

/// For a player who is known only by their device.
class GetGuestPlatformToken : public GetPlatformTokenWithForm {
 public:
  GetGuestPlatformToken(std::string url, const std::string& uniqueDeviceIdentifier);
};

/// For a player who is signed in to the Android store's game service.
class GetGooglePlayPlatformToken : public GetPlatformTokenWithForm {
 public:
  GetGooglePlayPlatformToken(std::string url, const std::string& gpID, const std::string& gpTicket,
                             const std::string& gpName, const std::string& uniqueDeviceIdentifier);
};

}  // namespace hfi::core::platform::auth
