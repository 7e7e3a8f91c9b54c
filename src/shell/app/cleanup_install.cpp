/*
 * Wipes what the app has stored and then forces a quit. Preferences go first, then the
 * localization databases, then the data and cache folders if the device owns them. Errors from
 * removing folders are ignored, so a file that cannot be deleted does not keep the app from
 * quitting.
 */
#include "shell/app/cleanup_install.h"

#include <filesystem>

#include "engine/app/exit_application_control.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "storage/localization/locale_repository.h"

namespace {

namespace fs = std::filesystem;
using Tessel::utils::localization::service::SqliteLocaleRepository;

void DeleteLocalizationDatabases() {
  for (const auto& repository : runtime::FindComponentsOfType<SqliteLocaleRepository>()) {
    if (const auto& database = repository->LocaleDB()) {
      runtime::RunLogged([&] { database->CloseAndDelete(); });
    }
  }
}

/// Links inside the folder are removed, never followed.
void DeleteOwnFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  const bool isParentOurs = !runtime::Device::Current().folders.namedByUser;
  // The status is that of the path itself, so a parent that is a link is left alone. If data and
  // cache share a parent, it still holds the cache folder on the first call and can go only on the
  // second.
  if (isParentOurs && fs::is_directory(fs::symlink_status(folder.parent_path(), ignored))) {
    // Fails, as it should, when anything else is in there.
    fs::remove(folder.parent_path(), ignored);
  }
}

}  // namespace

Routine CleanupInstall::execute() {
  runtime::Preferences::DeleteAll();
  runtime::Preferences::Save();
  // Goes before the folders, since some platforms refuse to delete a file that is still open.
  DeleteLocalizationDatabases();
  if (const runtime::Device& device = runtime::Device::Current(); device.OwnsItsFolders()) {
    DeleteOwnFolder(device.folders.data);
    DeleteOwnFolder(device.folders.cache);
  }
  hfi::core::client::ExitApplicationControl::GlobalForceQuit();
  co_return;
}
