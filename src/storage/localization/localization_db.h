#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/text/localizer.h"
#include "storage/localization/localization_release_db.h"

namespace hfi::core::sqlite::localization {

using Tessel::utils::localization::Checksums, Tessel::utils::localization::FormatArguments,
    Tessel::utils::localization::TextPairs;

/// The app's texts, and one checksum for each release of them. A lookup is one search in a map of row ids
/// and one prepared query. Once closed it finds nothing.
///
/// Writes stop at the first failure and open no transaction: wrap a large one in `BeginTransaction`.
class LocalizationDB : public LocalizationReleaseDB, public Tessel::utils::localization::ILocalizer {
 public:
  std::uint64_t Version() const override { return version; }
  bool Initialized() const override { return CoreDB::Initialized(); }
  bool BeginTransaction() override { return CoreDB::BeginTransaction(); }
  void EndTransaction() override { CoreDB::EndTransaction(); }

  std::string Localize(std::string_view key, FormatArguments arguments = {}) override;
  /// True only when a stored text was found.
  bool TryLocalize(std::string_view key, std::string& value, FormatArguments arguments = {}) override;
  /// Answers from the table even while disabled.
  bool Has(std::string_view key) override;
  /// The prefix is literal, except that one trailing "%" is dropped.
  bool GetKeysWithPrefix(std::string_view prefix, std::vector<std::string>& keys) override;

  void SetPairs(const TextPairs& pairs) override;
  void SetPairs(const TextPairs& pairs, ErrorInfo& error);
  void RemoveKeys(const std::vector<std::string>& keys) override;
  void RemoveKeys(const std::vector<std::string>& keys, ErrorInfo& error);

  Checksums GetChecksums() override;
  Checksums GetChecksums(SQLite3::Result& result);
  void SetChecksums(const TextPairs& pairs) override;
  void SetChecksums(const TextPairs& pairs, SQLite3::Result& result);

  /// Forgets the checksums and keeps the texts, so that the next request asks for every release.
  void Clear() override;
  void ClearAndDeleteKeys();

  bool Disabled() const override { return disabled || deleted; }
  void SetDisabled(bool value) override;
  /// Also disables the database until the next `Init`.
  void CloseAndDelete() override;

 protected:
  std::vector<const Table*> InitialTables() const override { return {&checksumTable, &lookupTable}; }
  void initialize() override;
  void dispose() override;

 private:
  std::optional<int> findRow(std::string_view key);
  void setupRowIDMap();
  template <class Row>
  SQLite3::Result writeRows(SimpleSQLiteCommand command, const std::vector<Row>& rows, const char* prefix);
  void clearTable(const Table& table, const char* prefix);

  StringPairTable checksumTable{"Checksums"};
  StringPairTable lookupTable{"Lookup"};
  std::optional<SimpleSQLiteCommand> setUpRowID;
  std::optional<SimpleSQLiteCommand> queryByRowID;
  std::unordered_map<std::string, int> keyToRowID;
  std::uint64_t version = 1;
  /// The version for which `keyToRowID` holds.
  std::uint64_t cachedVersion = 0;
  bool disabled = false;
  bool deleted = false;
  /// It has been open, and is not now.
  bool closed = false;
};

}  // namespace hfi::core::sqlite::localization
