#pragma once

#include <filesystem>
#include <optional>

#include "foundation/error_codes.h"
#include "foundation/error_info.h"

// On Android the bulk of the app's content comes as an expansion file, which the app fetches when the store
// has not delivered it.

/// The folder of the expansion file. On a failure each of these asks for the storage permission and tries
/// once more; a second failure is logged.
namespace boardgames::obb::Obb {

/// Creates the folder. It blocks for as long as the permission prompt is open.
std::optional<std::filesystem::path> InitObbPath();
/// Deletes the other expansion files beside this one.
void DeleteOldObb(const std::filesystem::path& currentObb);
/// Deletes the folder with everything in it.
void DeleteObbDir();

/// 0 when there is no such file.
std::int64_t LocalLength(const std::filesystem::path& file);
/// Only logs a failure.
void DeleteLocalFile(const std::filesystem::path& file);

}  // namespace boardgames::obb::Obb

namespace boardgames::obb::AssertObbErrorCodes {

constexpr int Get_HEADER_ERROR(int code) { return HEADER_DOWNLOAD_PREFIX + code; }
inline int Get_HEADER_ERROR(const hfi::core::ErrorInfo& error) { return Get_HEADER_ERROR(error.Code); }
/// Whether checking again would give the same answer.
bool Is_Terminal_Error(const hfi::core::ErrorInfo& status);

}  // namespace boardgames::obb::AssertObbErrorCodes

namespace boardgames::obb::DownloadObbErrorCodes {

constexpr int Get_DOWNLOAD_ERROR(int httpStatus) { return DOWNLOAD_PREFIX + httpStatus; }

}  // namespace boardgames::obb::DownloadObbErrorCodes
