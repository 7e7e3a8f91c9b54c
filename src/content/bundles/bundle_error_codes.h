#pragma once

#include "content/web/web_request_command.h"
#include "foundation/error_codes.h"

namespace hfi::core::bundlemanager {

/// Forms the codes by which failures of manifests and bundles are reported.
namespace AssetBundleErrorCodes {

// Each gives its prefix plus the status, or its code for no response when no bytes arrived.
int Get_MANIFEST_VERSION_DOWNLOAD_ERROR_PREFIX(const networking::commands::WebResponseData& response);
int Get_MANIFEST_DOWNLOAD_ERROR(const networking::commands::WebResponseData& response);
int Get_BUNDLE_DOWNLOAD_ERROR(const networking::commands::WebResponseData& response);

int Get_MANIFEST_DOWNLOAD_ERROR(const ErrorInfo& error);

}  // namespace AssetBundleErrorCodes

namespace ContentBundleErrorCodes = AssetBundleErrorCodes;

}  // namespace hfi::core::bundlemanager
