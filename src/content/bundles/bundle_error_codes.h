#pragma once

#include "content/web/web_request_command.h"

namespace hfi::core::bundlemanager {

/// The numbers by which failures of manifests and bundles are reported. The server's status is added to a
/// prefix.
namespace AssetBundleErrorCodes {

inline constexpr int MANIFEST_VERSION_DOWNLOAD_ERROR_PREFIX = 1700000;
inline constexpr int MANIFEST_DOWNLOAD_ERROR_PREFIX = 1800000;
inline constexpr int BUNDLE_DOWNLOAD_ERROR_PREFIX = 1900000;
inline constexpr int BUNDLE_ASSET_MISSING_ERROR = 2000000;
inline constexpr int CANT_WRITE_UNSPECIFIC_EXCEPTION = 2000010;
inline constexpr int CANT_WRITE_NO_PERMISSION = 2000020;
inline constexpr int CANT_WRITE_FILE_PATH_INVALID = 2000030;
inline constexpr int CANT_PARSE_MANIFEST = 2000110;
inline constexpr int MANIFEST_VERSION_DOWNLOAD_NO_RESPONSE = 3700010;
inline constexpr int MANIFEST_DOWNLOAD_NO_RESPONSE = 3700020;
inline constexpr int BUNDLE_DOWNLOAD_NO_RESPONSE = 3700030;
inline constexpr int BUNDLE_DOWNLOAD_UNKNOWN_ERROR = 3700035;

// Each gives its prefix plus the status, or its code for no response when no bytes arrived.
int Get_MANIFEST_VERSION_DOWNLOAD_ERROR_PREFIX(const networking::commands::WebResponseData& response);
int Get_MANIFEST_DOWNLOAD_ERROR(const networking::commands::WebResponseData& response);
int Get_BUNDLE_DOWNLOAD_ERROR(const networking::commands::WebResponseData& response);

int Get_MANIFEST_DOWNLOAD_ERROR(const ErrorInfo& error);

}  // namespace AssetBundleErrorCodes

namespace ContentBundleErrorCodes = AssetBundleErrorCodes;

}  // namespace hfi::core::bundlemanager
