/*
 * Runs one attempt from start to end: it checks network and storage, has the subclass transfer the
 * missing bytes, and verifies the file if the answer's headers call for it. Each stage that fails
 * ends the attempt with its code in `status`.
 */
#include "content/obb/obb_download.h"

#include <fmt/format.h>

#include <limits>

#include "content/obb/obb.h"
#include "engine/app/hfi_application.h"
#include "runtime/device/android_bridge.h"
#include "runtime/device/device.h"

namespace boardgames::obb {
namespace {

/// None when the storage is not mounted; unlimited when Android will not say.
std::optional<std::int64_t> FreeSpace() {
  try {
    const runtime::AndroidBridge& android = runtime::Device::Current().Android();
    if (!android.IsExternalStorageMounted()) return std::nullopt;
    return android.AvailableExternalStorageBytes();
  } catch (...) {
    Log::Exception(std::current_exception());
    return std::numeric_limits<std::int64_t>::max();
  }
}

runtime::HttpHeaders RangeAfter(std::int64_t existingBytes) {
  if (existingBytes > std::numeric_limits<int>::max()) {
    throw InvalidOperationException(
        "A partial file over 2147483647 bytes cannot be resumed, because range requests take 32-bit "
        "offsets.");
  }
  if (existingBytes == 0) return {};
  // Offsets count from 0, so 1000 existing bytes give "bytes=1000-", the first byte that is
  // lacking. An empty or missing file sends no range.
  return {{"Range", fmt::format("bytes={}-", existingBytes)}};
}

}  // namespace

Routine ObbDownload::execute() {
  using namespace DownloadObbErrorCodes;
  if (!hfi::core::Engine::HFI::HFIApplication::NetworkAvailable()) {
    status = NO_INTERNET_CONNECTION;
    co_return;
  }
  const std::optional<std::int64_t> freeSpace = FreeSpace();
  if (!freeSpace) {
    status = EXTERNAL_STORAGE_NOT_AVAILABLE;
    co_return;
  }

  // Has to precede RangeAfter(), which throws for a file that is too long, so that the exception
  // leaves a failure behind.
  status = DOWNLOAD_INCOMPLETE;
  co_yield StepThrough(transfer(RangeAfter(Obb::LocalLength(file.outPath)), *freeSpace));
  if (!answerHeaders) co_return;

  validateCommand = ValidateObbChecksum::For(file, *answerHeaders);
  co_yield StepThrough(validateCommand);
  // A null command means that there is no digest to compare, and the finished transfer counts as
  // success.
  status = validateCommand ? validateCommand->Status() : ErrorInfo::NONE;
}

}  // namespace boardgames::obb
