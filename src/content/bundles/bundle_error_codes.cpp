/*
 * Turns a web response or an error into one number, made of a prefix for the stage that failed and
 * the code it failed with.
 */
#include "content/bundles/bundle_error_codes.h"

namespace hfi::core::bundlemanager::AssetBundleErrorCodes {
namespace {

using networking::commands::WebResponseData;

// Absent and empty data count alike. With a prefix of 5000, a 404 with a body gives 5404; without
// one it gives noResponse.
int CodeFor(const WebResponseData& response, int prefix, int noResponse) {
  return response.Data && !response.Data->empty() ? prefix + response.Code : noResponse;
}

}  // namespace

int Get_MANIFEST_VERSION_DOWNLOAD_ERROR_PREFIX(const WebResponseData& response) {
  return CodeFor(response, MANIFEST_VERSION_DOWNLOAD_ERROR_PREFIX, MANIFEST_VERSION_DOWNLOAD_NO_RESPONSE);
}

int Get_MANIFEST_DOWNLOAD_ERROR(const WebResponseData& response) {
  return CodeFor(response, MANIFEST_DOWNLOAD_ERROR_PREFIX, MANIFEST_DOWNLOAD_NO_RESPONSE);
}

int Get_BUNDLE_DOWNLOAD_ERROR(const WebResponseData& response) {
  return CodeFor(response, BUNDLE_DOWNLOAD_ERROR_PREFIX, BUNDLE_DOWNLOAD_NO_RESPONSE);
}

int Get_MANIFEST_DOWNLOAD_ERROR(const ErrorInfo& error) {
  return MANIFEST_DOWNLOAD_ERROR_PREFIX + error.Code;
}

}  // namespace hfi::core::bundlemanager::AssetBundleErrorCodes
