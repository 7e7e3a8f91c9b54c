#include "content/web/web_request_command.h"

#include "engine/app/client_version.h"
#include "engine/app/hfi_application.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace hfi::core::networking::commands {
namespace {

constexpr const char* kNotReachable = "internet.not.reachable";

ErrorInfo Failure(int code, const std::string& message) {
  return {code, std::make_exception_ptr(runtime::Exception(message))};
}

ErrorInfo NotSent(const std::string& message) {
  return {HfiWebRequestCommand::NetworkError, std::make_exception_ptr(RequestNotSentException(message))};
}

}  // namespace

bool NeverSent(const ErrorInfo& status) {
  return runtime::ExceptionAs<RequestNotSentException>(status.Exception) != nullptr;
}

std::optional<std::string> WebResponseData::Text() const {
  if (!Data) return std::nullopt;
  return runtime::unicode::Sanitize(*Data);
}

HfiWebRequestCommand::HfiWebRequestCommand(std::string url, WebRequestOptions options)
    : url(std::move(url)), options(std::move(options)) {
  if (!this->options.downloadHandler) {
    this->options.downloadHandler = std::make_shared<downloadHandlers::HfiDownloadHandlerMemory>();
  }
}

const WebResponseData& HfiWebRequestCommand::Response() const {
  if (!Completed()) {
    throw InvalidOperationException(
        "Checking the response state of the request is not valid before it is completed.");
  }
  if (!responseData) throw InvalidOperationException("The request ended without a response.");
  return *responseData;
}

Routine HfiWebRequestCommand::execute() {
  if (!Engine::HFI::HFIApplication::NetworkAvailable()) {
    status = NotSent(kNotReachable);
    responseData = WebResponseData{.Data = "", .Code = NetworkError, .ErrorMessage = kNotReachable};
    co_return;
  }

  const runtime::HttpTransfer transfer(makeRequest());
  while (!transfer.IsDone() && options.downloadHandler->Status().Succeeded()) {
    co_yield NextFrame();
    uploadProgress = transfer.UploadProgress();
  }
  finish(transfer.Response());
}

runtime::HttpRequest HfiWebRequestCommand::makeRequest() const {
  runtime::HttpRequest request{
      .url = url, .method = options.method, .timeout = std::chrono::seconds(options.timeout)};
  request.onHeaders = [handler = options.downloadHandler](const runtime::HttpResponse& response) {
    handler->ReceiveHeaders(response);
    return true;
  };
  request.onData =
      std::bind_front(&downloadHandlers::HfiDownloadHandler::ReceiveData, options.downloadHandler);

  for (const auto& [name, value] : ClientVersion::defaultHeaders()) {
    request.headers.Set(name, value);
  }
  if (options.uploadHandler) {
    request.body = options.uploadHandler->data;
    request.headers.Set("Content-Type", options.uploadHandler->contentType);
  }
  for (const auto& [name, value] : options.headers) {
    request.headers.Set(name, value);
  }
  if (options.requestInitializer) {
    options.requestInitializer(request);
  }
  return request;
}

void HfiWebRequestCommand::finish(const runtime::HttpResponse& response) {
  const downloadHandlers::HfiDownloadHandler& handler = *options.downloadHandler;
  responseData =
      WebResponseData{.Code = response.status, .Headers = response.headers, .ErrorMessage = response.error};
  if (handler.HasData()) {
    responseData->Data = handler.GetData();
  }

  const std::string error = response.error.value_or("Request aborted");
  if (handler.Status().Failed()) {
    status = handler.Status();
    // The transfer itself may not have noticed yet, and would pass for a success.
    responseData->ErrorMessage = error;
  } else if (response.failure == runtime::HttpFailure::CannotConnect) {
    status = NotSent(error);
  } else if (response.IsNetworkError()) {
    status = Failure(NetworkError, error);
  } else if (response.IsHttpError()) {
    status = Failure(HttpError, runtime::Format("Response code: {0}, error: {1}", response.status, error));
  }
}

}  // namespace hfi::core::networking::commands
