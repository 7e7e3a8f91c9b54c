/*
 * Creates an account with one JSON post and turns the outcome into what a sign-up form reads. The
 * command runs execute once: it stops early without a network, otherwise posts and branches on the
 * response. Success leads to an analytics event, an HTTP error to readErrorDetails, and a request
 * without an HTTP answer only to a status. The three helpers share response and errorDetails, so
 * response must be set before either of the last two steps runs.
 */
#include "content/account/register_account.h"

#include "content/analytics/analytics_manager.h"
#include "content/web/post_requests.h"
#include "engine/app/device_unique_identifier.h"
#include "engine/app/hfi_application.h"
#include "foundation/ids/platform_token.h"
#include "runtime/core/format.h"
#include "storage/localization/text_localization.h"

namespace hfi::core::account {
namespace {

namespace JSON = Tessel::json::JSON;

constexpr int kRejected = 400;
constexpr int kOffline = 408;
constexpr const char* kOfflineKey = "dialogmessages.registration.noInternet";

}  // namespace

void RegistrationResponseError::Describe(runtime::MemberList& members) {
  // Left are the names in the service's JSON, right the fields they fill; renaming a string breaks
  // the reading of refusals.
  members.Add("error", Code).Add("txt", Text).Add("loc", LocKey).Add("url", InfoUrl);
}

RegisterNewPlatformAccount::RegisterNewPlatformAccount(RegistrationRequest request, Locale languageCode,
                                                       bool getErrorDetails)
    : request(std::move(request)), languageCode(languageCode), getErrorDetails(getErrorDetails) {}

std::string RegisterNewPlatformAccount::getLanguageCodeForLocale(Locale languageCode) {
  return TextLocalization::ToString(languageCode);
}

Routine RegisterNewPlatformAccount::execute() {
  if (!Engine::HFI::HFIApplication::NetworkAvailable()) {
    // Nothing is sent, so all three results are filled by hand with the same code and key. A form
    // can then treat being offline like a refusal that carries a message key.
    errorDetails = RegistrationResponseError{.Code = kOffline, .LocKey = kOfflineKey};
    response = {.Code = kOffline, .ErrorMessage = kOfflineKey};
    status = kOffline;
    co_return;
  }

  // The path is appended as it stands, so PlatformUrl must not end in a slash. With
  // getErrorDetails set, the address becomes PlatformUrl, then /account/v2/createaccount, then
  // ?format=json.
  const std::string url =
      runtime::Format(END_POINT, request.PlatformUrl) + (getErrorDetails ? "?format=json" : "");
  const runtime::StringMap body{{"FullName", request.Fullname},
                                {"username", request.Username},
                                {"password", request.Password},
                                {"ScreenName", request.ScreenName},
                                {"Language", getLanguageCodeForLocale(languageCode)}};
  const auto post = Make<networking::commands::SubmitWWWPostingJSON>(url, body);
  // The routine resumes here when the post has ended; the local pointer keeps the command at hand
  // for reading its response and status.
  co_yield post;
  response = post->Response();

  if (response.Success()) {
    reportAccountCreated();
  } else if (response.HasHttpError()) {
    // A service that answers 409, for example, makes this command's status 409, while the body is
    // examined separately for the reason.
    status = response.Code;
    readErrorDetails(url);
  } else {
    // No HTTP status exists in this case, so the post's own status is passed on and errorDetails
    // stays empty.
    status = post->Status();
  }
}

void RegisterNewPlatformAccount::reportAccountCreated() const {
  using namespace qiv::analytics;
  const auto token = JSON::Deserialize<platform::authentication::PlatformToken>(response.Text().value_or(""));
  // The account exists by now, so an unreadable token costs only the analytics event; the
  // command's status is left alone.
  if (!token) {
    // Without the body, which may hold a credential.
    Log::Error("The account was created, but the service's answer is not a platform token.");
    return;
  }
  const runtime::SystemInfo& system = runtime::Application::System();
  AnalyticsSingleton::getManager().logAnalyticsMessage(std::make_shared<BaseAnalyticsMessage>(
      "AccountCreated", JsonValue{{"device_id", device::DeviceUniqueIdentifier::ID()},
                                  {"device_type", runtime::ToString(system.Type())},
                                  {"occured", LocalTimestamp()},
                                  {"client_platform", runtime::ToString(system.platform)},
                                  {"account_id", token->AccountID()}}));
}

void RegisterNewPlatformAccount::readErrorDetails(const std::string& url) {
  const std::string text = response.Text().value_or("");
  // A 400 carries the message key itself as its body, not JSON, so it is taken over whatever
  // getErrorDetails says. Any other code is parsed as JSON, and only if details were asked for; if
  // not, or if parsing fails, errorDetails stays empty.
  if (response.Code == kRejected) {
    errorDetails = RegistrationResponseError{.Code = kRejected, .LocKey = text};
  } else if (getErrorDetails) {
    errorDetails = JSON::Deserialize<RegistrationResponseError>(text);
    if (!errorDetails) {
      Log::Error(runtime::Format("Failed to deserialize registration error details {0} from endpoint {1}.",
                                 text, url));
    }
  }
}

}  // namespace hfi::core::account
