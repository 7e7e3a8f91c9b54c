/*
 * Posts one JSON request to the account service and turns its outcome into the command's status.
 * The routine builds the body, yields until the request is done, and then sorts the result into
 * network error, refusal or success.
 */
#include "platform/friends/send_invitation_email.h"

#include "content/web/post_requests.h"
#include "platform/vocabulary.h"

namespace hfi::core::platform {

using namespace networking::commands;

SendInvitationEmail::SendInvitationEmail(std::string platformAccountURI, std::string client,
                                         std::string recipient, std::string locale)
    : platformAccountURI(std::move(platformAccountURI)),
      client(std::move(client)),
      tostring(std::move(recipient)),
      locale(std::move(locale)) {
  // Starts as a failure, so a command that has not run to its end does not read as a success.
  status = CoreErrors::UNEXPECTED_EXCEPTION;
}

Routine SendInvitationEmail::execute() {
  // The token is read when the command runs, not when it is made.
  const runtime::JsonValue body{{"from", runtime::ToJsonValue(PlatformProvider::Token())},
                                {"to", tostring},
                                {"locale", locale},
                                {"client", client}};
  const auto request = Make<HttpPostRequest>(
      platformAccountURI + "/account/v2/sendinvitationemail",
      UploadHandler{Tessel::json::JSON::ToJSON(body), "application/json; charset=UTF-8"},
      WebRequestOptions{.timeout = 0});
  co_yield StepThrough(request);

  const WebResponseData& response = request->Response();
  // Checked before the HTTP code, so that the request's own exception is kept.
  if (request->Status().Code == HfiWebRequestCommand::NetworkError) {
    status = {CoreErrors::UNEXPECTED_EXCEPTION, request->Status().Exception};
  } else if (response.Code < 200 || response.Code > 299) {
    status = {response.Code, std::make_exception_ptr(runtime::Exception(response.Text().value_or("")))};
  } else {
    status = ErrorInfo::NONE;
  }
}

}  // namespace hfi::core::platform
