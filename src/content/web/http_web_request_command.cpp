/*
 * Runs one HTTP request as a routine and passes the body of a 2xx response to the stream that a
 * factory supplies. `execute` starts the transfer and waits for it frame by frame, while the
 * request's callbacks lead to `openStream` for the headers and to `write` for the data. Both run
 * inside `attempt`, which keeps an exception and returns false in its place. `finish` then lets go
 * of the stream and settles the outcome.
 */
#include "content/web/http_web_request_command.h"

#include <algorithm>
#include <limits>

namespace hfi::core::networking::commands {

HttpWebRequestCommand::HttpWebRequestCommand(std::string url, StreamFactory streamFactory,
                                             RequestInit requestInit, CertificateValidator remoteCallback,
                                             int bufferSize)
    : url(std::move(url)),
      streamFactory(std::move(streamFactory)),
      requestInit(std::move(requestInit)),
      remoteCallback(std::move(remoteCallback)),
      bufferSize(std::max(bufferSize, 1)) {}

int HttpWebRequestCommand::ContentLengthOf(const runtime::HttpResponse& response) {
  if (response.contentLength > std::numeric_limits<int>::max()) {
    throw InvalidOperationException("ContentLength > int.maxValue is not supported");
  }
  // An unknown length gives 0 as well, so `openStream` looks at the optional itself to tell it
  // from an empty body.
  return static_cast<int>(response.contentLength.value_or(0));
}

float HttpWebRequestCommand::Progress() const {
  if (succeeded) return 1;
  if (!end) return 0;
  // The division is safe from zero because `openStream` returns before it sets `end` when the
  // length is 0. Integer arithmetic rounds down to a whole step.
  const std::int64_t steps = std::min(position, *end) * PROGRESS_PRECISION / *end;
  return static_cast<float>(steps) / PROGRESS_PRECISION;
}

Routine HttpWebRequestCommand::execute() {
  std::optional<runtime::HttpTransfer> transfer;
  const bool sent = attempt([&] {
    transfer.emplace(makeRequest());
    return true;
  });
  if (!sent) co_return;

  while (!transfer->IsDone() && !cancelled) {
    co_yield NextFrame();
  }
  transfer->Abort();
  finish(transfer->Response());
}

runtime::HttpRequest HttpWebRequestCommand::makeRequest() {
  runtime::HttpRequest request{
      .url = url, .timeout = {}, .stallTimeout = TIMEOUT, .checkCertificate = remoteCallback.AsCheck()};
  request.onHeaders = [this](const auto& response) { return attempt([&] { return openStream(response); }); };
  request.onData = [this](std::string_view bytes) { return attempt([&] { return write(bytes); }); };
  // Comes last, so that the settings above do not overwrite what the caller's function sets.
  if (requestInit) {
    requestInit(request);
  }
  return request;
}

bool HttpWebRequestCommand::attempt(const std::function<bool()>& step) {
  try {
    return step();
  } catch (...) {
    exception = std::current_exception();
    return false;
  }
}

bool HttpWebRequestCommand::openStream(const runtime::HttpResponse& response) {
  statusCode = response.status;
  if (response.IsHttpError()) throw runtime::Exception("The server answered " + response.statusLine);
  // An answer outside 2xx that is no HTTP error ends here, with neither a stream nor an exception.
  // 206 / 100 is 2, so partial content goes on.
  if (response.status / 100 != 2) return false;

  responseHeaders = response.headers;
  const int contentLength = ContentLengthOf(response);
  stream = streamFactory(response, contentLength);
  // The factory has run even for an empty body, but a null stream does not matter then, as there
  // is nothing to write.
  if (response.contentLength == 0) return true;
  if (!stream) {
    Log::Warning(
        "HttpWebRequestCommand: Ignoring response stream as a null stream was returned from factory");
    return false;
  }
  position = stream->Position();
  if (response.contentLength) {
    // Counts what the stream already held: with 100 bytes held and 300 announced, `end` is 400 and
    // progress starts near a quarter.
    end = position + contentLength;
  }
  return true;
}

bool HttpWebRequestCommand::write(std::string_view bytes) {
  if (!stream) return false;
  while (!bytes.empty()) {
    // With a buffer size of 4, 10 bytes are written as 4, 4 and 2. The constructor keeps the size
    // at 1 or more, without which the loop would not end.
    const std::string_view piece = bytes.substr(0, bufferSize);
    stream->Write(piece);
    position += std::ssize(piece);
    rate.Count(piece.size());
    bytes.remove_prefix(piece.size());
  }
  return true;
}

void HttpWebRequestCommand::finish(const runtime::HttpResponse& response) {
  stream.reset();
  // A transfer that broke off still counts as a success when every announced byte had arrived. An
  // empty `end` equals no position, so with an unknown length only the absence of a network error
  // counts.
  succeeded = !response.IsNetworkError() || position == end;
  // An exception kept by `attempt` takes precedence over the transfer's own error text, and an
  // aborted transfer adds none.
  if (!succeeded && !exception && response.failure != runtime::HttpFailure::Aborted) {
    exception = std::make_exception_ptr(runtime::Exception(response.error.value_or("")));
  }
}

}  // namespace hfi::core::networking::commands
