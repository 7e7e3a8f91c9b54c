#pragma once

#include "content/web/web_request_command.h"
#include "runtime/net/url.h"
#include "serialization/json/json.h"

namespace hfi::core::networking::commands {

/// A POST. The method and the body of the options are replaced.
class HttpPostRequest : public HfiWebRequestCommand {
 public:
  HttpPostRequest(std::string url, UploadHandler postData, WebRequestOptions options = {});
  HttpPostRequest(std::string url, std::string postData, WebRequestOptions options = {});
  HttpPostRequest(std::string url, const runtime::WebForm& form, WebRequestOptions options = {});
};

/// Posts a record, message or JSON value as compact JSON.
class SubmitWWWPostingJSON : public HttpPostRequest {
 public:
  template <class T>
  SubmitWWWPostingJSON(std::string url, const T& postData, WebRequestOptions options = {})
      : HttpPostRequest(std::move(url),
                        UploadHandler{Tessel::json::JSON::ToJSON(postData), "application/json"},
                        std::move(options)) {}

  /// These throw as `Response` does.
  bool Success() const { return Response().Success(); }
  std::optional<std::string> ErrorMessage() const { return Response().ErrorMessage; }
  std::optional<std::string> ResponseContent() const { return Response().Text(); }
};

}  // namespace hfi::core::networking::commands
