/*
 * Posts credentials to the account service and sorts the answer into a token, a refusal or a
 * failure. The base class runs the request and reads the response, while the subclasses decide
 * only what is posted, through `generateHttpPostRequest`. The results are kept in the command and
 * are meant to be read once it has completed.
 */
#include "platform/auth/token_requests.h"

#include "platform/util/json_helper.h"

namespace hfi::core::platform::auth {
namespace {

namespace JsonHelper = json::JsonHelper;
using authentication::AuthResponseError;

runtime::WebForm FormOf(const GetPlatformTokenWithForm::Fields& fields) {
  runtime::WebForm form;
  for (const auto& [name, value] : fields) {
    form.AddField(name, value);
  }
  return form;
}

// The service reports a ban as a bare sentence, so the error that other refusals carry as JSON is
// filled in by hand, with the key of a message for the player.
AuthResponseError Ban() {
  AuthResponseError ban;
  ban.code = static_cast<int>(ApiStatus::Forbidden);
  ban.text = GetPlatformTokenBase::PlatformAccountBannedUnlocalizedResponse;
  ban.locKey = "error.accounts.banned";
  return ban;
}

}  // namespace

ErrorInfo GetPlatformTokenBase::Status() const {
  if (!Completed()) throw InvalidOperationException("Command not completed");
  return status;
}

Routine GetPlatformTokenBase::execute() {
  // Assumes failure from the start: after a network error neither branch below runs, and this
  // status is what remains.
  status = CoreErrors::UNEXPECTED_EXCEPTION;
  const auto request = generateHttpPostRequest();
  co_yield request;

  const networking::commands::WebResponseData& response = request->Response();
  responseCode = response.Code;
  // The HTTP error is tested first because its body may explain the refusal. A missing body is
  // read as empty text.
  if (response.HasHttpError()) {
    status = readRefusal(response.Text().value_or(""));
  } else if (!response.HasNetworkError()) {
    status = readToken(response.Text().value_or(""));
  }
}

ErrorInfo GetPlatformTokenBase::readRefusal(const std::string& body) {
  // The ban has to be recognised before parsing, since its sentence is not JSON and would end as
  // an unexpected exception. The status is then 403, whatever HTTP code came with it.
  if (body == PlatformAccountBannedUnlocalizedResponse) {
    responseError = Ban();
    return responseError->code;
  }
  try {
    responseError = JsonHelper::Deserialize<AuthResponseError>(body);
    // The status is the HTTP code, not the one in the body: a 401 whose body says `"error": 7`
    // gives status 401, and the 7 stays in `responseError`.
    return responseCode;
  } catch (const runtime::JsonError&) {
    // `responseError` stays empty here, but `ResponseCode` still gives the HTTP code of the
    // refusal.
    return {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
  }
}

ErrorInfo GetPlatformTokenBase::readToken(const std::string& body) {
  try {
    platformToken = JsonHelper::Deserialize<authentication::PlatformToken>(body);
  } catch (const runtime::JsonError&) {
    return {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
  }
  // A body can be parsed and still yield no token, which counts as a failure too. `NONE` therefore
  // means that `platformToken` is set.
  if (platformToken) return ErrorInfo::NONE;
  return std::make_exception_ptr(FormatException("The answer holds no token."));
}

GetPlatformTokenWithForm::GetPlatformTokenWithForm(std::string url, runtime::WebForm form)
    : GetPlatformTokenBase(std::move(url)), form(std::move(form)) {}

// Turns the pairs into a form and delegates, so both constructors end with the same stored form.
GetPlatformTokenWithForm::GetPlatformTokenWithForm(std::string url, const Fields& fields)
    : GetPlatformTokenWithForm(std::move(url), FormOf(fields)) {}

auto GetPlatformTokenWithForm::generateHttpPostRequest() const -> std::shared_ptr<HttpPostRequest> {
  return Make<HttpPostRequest>(authServerURL, form);
}

// Differs from the form variant only in the request it makes: the record became a JSON value in
// the constructor, so later changes to the caller's object are not posted.
auto GetPlatformTokenWithJSONPost::generateHttpPostRequest() const -> std::shared_ptr<HttpPostRequest> {
  return Make<networking::commands::SubmitWWWPostingJSON>(authServerURL, body);
}

GetPlatformToken::GetPlatformToken(std::string url, const std::string& username, const std::string& password)
    : GetPlatformTokenWithForm(std::move(url),
                               Fields{{"username", username}, {"password", password}, {"format", "json"}}) {}

// The device identifier is sent as `uniqueID`, the same field name that the Google Play variant
// uses.
GetGuestPlatformToken::GetGuestPlatformToken(std::string url, const std::string& uniqueDeviceIdentifier)
    : GetPlatformTokenWithForm(std::move(url),
                               Fields{{"uniqueID", uniqueDeviceIdentifier}, {"format", "json"}}) {}

GetGooglePlayPlatformToken::GetGooglePlayPlatformToken(std::string url, const std::string& gpID,
                                                       const std::string& gpTicket, const std::string& gpName,
                                                       const std::string& uniqueDeviceIdentifier)
    : GetPlatformTokenWithForm(std::move(url), Fields{{"gpID", gpID},
                                                      {"gpTicket", gpTicket},
                                                      {"gpName", gpName},
                                                      {"uniqueID", uniqueDeviceIdentifier},
                                                      {"format", "json"}}) {}

}  // namespace hfi::core::platform::auth
