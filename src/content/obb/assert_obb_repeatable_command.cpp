/*
 * Judges a local file by asking the server for headers only and breaking off before the body. The
 * length is compared first, and a digest check follows only when the lengths agree. Bad answers
 * are sorted out before either comparison, and the last result reached becomes the verdict.
 */
#include "content/obb/assert_obb_repeatable_command.h"

#include "content/obb/obb.h"
#include "content/web/http_web_request_command.h"
#include "content/web/web_request_command.h"

namespace boardgames::obb {
namespace {

using namespace AssertObbErrorCodes;
using hfi::core::networking::commands::HfiWebRequestCommand;
using hfi::core::networking::commands::HttpWebRequestCommand;

/// What is wrong with the answer to a request that was stopped on purpose as soon as its headers were in.
ErrorInfo FailureOf(const runtime::HttpResponse& response) {
  // The headers callback returns false to stop the transfer, so Aborted is the expected ending
  // here and any other one counts as a network error.
  if (response.failure != runtime::HttpFailure::Aborted) {
    // The server was not reached or stopped answering, which the player is asked to look into as such.
    Log::Error("Assert OBB Web Response Failed Unexpectedly");
    return {HfiWebRequestCommand::NetworkError,
            std::make_exception_ptr(runtime::Exception(response.error.value_or("")))};
  }
  try {
    // Integer division leaves the class of the status: 206 / 100 is 2 and passes, 404 / 100 is 4
    // and fails.
    if (response.status / 100 != 2) {
      Log::Error("Assert OBB Web Response Failed");
      return Get_HEADER_ERROR(response.status);
    }
    // Without a length every file would seem too long, and be deleted.
    if (!response.contentLength) throw InvalidOperationException("The server stated no Content-Length.");
    // The returned value is not used; should the call throw, the catch below turns that into
    // UNEXPECTED_EXCEPTION.
    HttpWebRequestCommand::ContentLengthOf(response);
    return ErrorInfo::NONE;
  } catch (...) {
    Log::Error("Assert OBB Web Response Failed Unexpectedly");
    return {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
  }
}

}  // namespace

float AssertObbRepeatableCommand::Progress() const {
  // Without a digest command there is nothing to measure, so progress jumps from 0 to 1 on
  // completion.
  if (validateChecksumCommand) return validateChecksumCommand->Progress();
  return Completed() ? 1 : 0;
}

Routine AssertObbRepeatableCommand::execute() {
  const std::int64_t localLength = Obb::LocalLength(file.outPath);
  // An empty file counts as missing, and no request is sent for either.
  if (localLength < 1) {
    verdict = LOCAL_OBB_DOES_NOT_EXIST;
    co_return;
  }

  const auto transfer = std::make_shared<runtime::HttpTransfer>(runtime::HttpRequest{
      .url = file.url,
      .timeout = TIMEOUT,
      .checkCertificate = file.remoteCallback.AsCheck(),
      .onHeaders = [](const runtime::HttpResponse&) { return false; },
  });
  co_yield transfer;

  ErrorInfo result = compareLength(localLength, transfer->Response());
  if (result.Succeeded()) {
    validateChecksumCommand = ValidateObbChecksum::For(file, transfer->Response().headers);
  }
  // When there is no digest command, the verdict on the length stands; otherwise the digest's
  // status replaces it.
  if (validateChecksumCommand) {
    co_yield StepThrough(validateChecksumCommand);
    result = validateChecksumCommand->Status();
  }
  verdict = result;
}

ErrorInfo AssertObbRepeatableCommand::compareLength(std::int64_t localLength,
                                                    const runtime::HttpResponse& response) const {
  // This has to come first: past it, contentLength is known to hold a value.
  if (ErrorInfo failure = FailureOf(response); failure.Failed()) {
    Log::Error("Assert OBB Validate Failed");
    return failure;
  }
  // With 1000 bytes on the server, 400 local bytes are a partial download and stay on disk, 1000
  // pass, and 1200 are deleted.
  if (localLength < response.contentLength) return LOCAL_OBB_PARTIAL_DOWNLOAD;
  if (localLength == response.contentLength) return ErrorInfo::NONE;
  Obb::DeleteLocalFile(file.outPath);
  return LOCAL_OBB_TOO_LARGE;
}

}  // namespace boardgames::obb
