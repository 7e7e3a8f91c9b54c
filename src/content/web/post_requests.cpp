#include "content/web/post_requests.h"

namespace hfi::core::networking::commands {
namespace {

WebRequestOptions Posting(UploadHandler body, WebRequestOptions options) {
  options.method = "POST";
  options.uploadHandler = std::move(body);
  return options;
}

}  // namespace

HttpPostRequest::HttpPostRequest(std::string url, UploadHandler postData, WebRequestOptions options)
    : HfiWebRequestCommand(std::move(url), Posting(std::move(postData), std::move(options))) {}

HttpPostRequest::HttpPostRequest(std::string url, std::string postData, WebRequestOptions options)
    : HttpPostRequest(std::move(url), UploadHandler{std::move(postData)}, std::move(options)) {}

HttpPostRequest::HttpPostRequest(std::string url, const runtime::WebForm& form, WebRequestOptions options)
    : HttpPostRequest(std::move(url), UploadHandler{form.Data(), std::string(runtime::WebForm::kContentType)},
                      std::move(options)) {}

}  // namespace hfi::core::networking::commands
