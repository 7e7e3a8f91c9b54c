#pragma once

// The families of `ErrorInfo` codes, side by side so that a code in a report tells which layer failed.
// Three families lie with the class that reports them: cached server data (1 to 203), file downloads
// (800851) and web requests (900951, 900952). The platform client also reports 403, 404 and 408 as they are.

/// A failed request for the remote file's headers reports the prefix plus its status.
namespace boardgames::obb::AssertObbErrorCodes {
inline constexpr int LOCAL_OBB_DOES_NOT_EXIST = 1;
inline constexpr int LOCAL_OBB_PARTIAL_DOWNLOAD = 2;
inline constexpr int LOCAL_OBB_TOO_LARGE = 3;
inline constexpr int HEADER_DOWNLOAD_PREFIX = 1000000;
inline constexpr int REMOTE_OBB_DOES_NOT_EXIST = 1000403;
}  // namespace boardgames::obb::AssertObbErrorCodes

/// An HTTP error answer reports the prefix plus its status.
namespace boardgames::obb::DownloadObbErrorCodes {
inline constexpr int DOWNLOAD_PREFIX = 1000000;
inline constexpr int DOWNLOAD_INCOMPLETE = 1000001;
inline constexpr int STORAGE_INSUFFICIENT = 1000002;
inline constexpr int NO_INTERNET_CONNECTION = 1000003;
inline constexpr int LOCAL_OBB_CHECKSUM_MISMATCH = 1000004;
inline constexpr int EXTERNAL_STORAGE_NOT_AVAILABLE = 1000005;
inline constexpr int REMOTE_OBB_DOES_NOT_EXIST = 1000403;
}  // namespace boardgames::obb::DownloadObbErrorCodes

/// A failed download reports its prefix plus the status, or its no-response code when nothing arrived.
namespace hfi::core::bundlemanager::AssetBundleErrorCodes {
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
}  // namespace hfi::core::bundlemanager::AssetBundleErrorCodes

namespace hfi::core::deck::DeckErrorCodes {
inline constexpr int DECK_RETRIEVAL_FAILED = 2310000;
inline constexpr int DECK_DELETE_FAILED = 2320000;
inline constexpr int DECK_SAVE_FAILED = 2330000;
}  // namespace hfi::core::deck::DeckErrorCodes

/// 2700000 plus SQLite's result; results that are not listed give `RESULT_ERROR`.
namespace hfi::core::sqlite::localization::ResultErrorCodes {
inline constexpr int RESULT_ERROR = 2700001;
inline constexpr int RESULT_INTERNAL = 2700002;
inline constexpr int RESULT_LOCKED = 2700006;
inline constexpr int RESULT_NOMEM = 2700007;
inline constexpr int RESULT_READONLY = 2700008;
inline constexpr int RESULT_INTERRUPT = 2700009;
inline constexpr int RESULT_IOERROR = 2700010;
inline constexpr int RESULT_CORRUPT = 2700011;
inline constexpr int RESULT_TOOBIG = 2700018;
inline constexpr int RESULT_UNSUPPORTED_DATA_TYPE = 2700100;
}  // namespace hfi::core::sqlite::localization::ResultErrorCodes

namespace Tessel::utils::localization::LocalizationErrorCodes {
inline constexpr int LOCALE_NOT_SUPPORTED_BY_SERVER = 2700200;
}  // namespace Tessel::utils::localization::LocalizationErrorCodes

namespace hfi::core::match::MatchErrors {
inline constexpr int INFINITE_LOOP_DETECTED = 3000010;
inline constexpr int SEQUENCE_COULD_NOT_BE_PARSED = 3000020;
inline constexpr int SERVER_CRASH = 3000030;
}  // namespace hfi::core::match::MatchErrors
