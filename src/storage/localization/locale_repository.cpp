#include "storage/localization/locale_repository.h"

#include "foundation/error_codes.h"
#include "storage/localization/text_localization.h"

namespace Tessel::utils::localization::service {

using namespace hfi::core::sqlite;
using hfi::core::sqlite::localization::ResultErrorCodes::RESULT_ERROR;

namespace {

/// Succeeds only when `write` does and its transaction is committed.
ErrorInfo WriteInTransaction(CoreDB& db, const char* notBegunMessage,
                             const std::function<ErrorInfo()>& write) {
  if (!db.BeginTransaction()) {
    Log::Error(notBegunMessage);
    return RESULT_ERROR;
  }
  // A database that turns out to be damaged is closed under our hands, and the transaction with it.
  const auto commit = [&] {
    if (db.InTransaction()) {
      db.EndTransaction();
    }
    return db.Initialized() && !db.InTransaction();
  };
  ScopeExit commitOnThrow([&] { runtime::RunLogged(commit); });
  const ErrorInfo error = write();
  commitOnThrow.Dismiss();
  return commit() || error.Failed() ? error : RESULT_ERROR;
}

}  // namespace

Checksums ILocaleRepository::GetChecksums() {
  ErrorInfo ignored;
  return GetChecksums(ignored);
}

ErrorInfo SqliteLocaleRepository::Write(const LocalizationReleases& releases) {
  if (releases.empty()) return ErrorInfo::NONE;
  LocalizationDB& db = database();

  ErrorInfo error =
      WriteInTransaction(db, "SqliteLocaleRepository.Write, unable to start setpairs transaction!",
                         [&] { return writeTexts(releases); });
  if (error.Failed()) return error;

  TextPairs checksums;
  for (const auto& [name, release] : releases) {
    checksums.emplace_back(name, release.md5.value_or(""));
  }
  error = WriteInTransaction(db, "SqliteLocaleRepository.write, unable to start checksum transaction",
                             [&] { return SetChecksums(checksums); });
  if (db.Initialized()) {
    db.Vacuum();
    db.FreeMemory();
  }
  return error;
}

Checksums SqliteLocaleRepository::GetChecksums(ErrorInfo& error) {
  SQLite3::Result result{};
  Checksums checksums = database().GetChecksums(result);
  error = ToErrorInfo(result);
  return checksums;
}

ErrorInfo SqliteLocaleRepository::SetChecksums(const TextPairs& checksums) {
  SQLite3::Result result{};
  database().SetChecksums(checksums, result);
  return ToErrorInfo(result);
}

void SqliteLocaleRepository::Awake() {
  if (!*localeDB) {
    *localeDB = std::make_shared<LocalizationDB>();
  }
}

void SqliteLocaleRepository::OnDestroy() {
  if (*localeDB) {
    database().Dispose();
  }
}

SqliteLocaleRepository::LocalizationDB& SqliteLocaleRepository::database() const {
  if (!*localeDB) ThrowNotConnected();
  return **localeDB;
}

ErrorInfo SqliteLocaleRepository::writeTexts(const LocalizationReleases& releases) {
  ErrorInfo firstFailure;
  for (const auto& [name, release] : releases) {
    if (!release.localizationList) throw ArgumentException("Release " + name + " has no list of texts.");
    ErrorInfo error;
    database().SetPairs(TextLocalization::LocEnumerator(*release.localizationList), error);
    if (firstFailure.Succeeded()) {
      firstFailure = error;
    }
    if (!database().Initialized()) break;
  }
  return firstFailure;
}

}  // namespace Tessel::utils::localization::service
