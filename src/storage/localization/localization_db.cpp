#include "storage/localization/localization_db.h"

#include "foundation/util/string_util.h"
#include "runtime/core/log.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/unicode.h"

namespace hfi::core::sqlite::localization {

using namespace runtime;
using SQLite3::Result;

namespace {

std::string LikePatternFor(std::string_view prefix) {
  if (prefix.ends_with('%')) {
    prefix.remove_suffix(1);
  }
  std::string pattern;
  for (const char character : prefix) {
    if (character == '%' || character == '_' || character == '\\') {
      pattern += '\\';
    }
    pattern += character;
  }
  return pattern + '%';
}

std::string Formatted(std::string text, FormatArguments arguments) {
  if (arguments.empty()) return text;
  if (auto formatted = TryFormatList(text, arguments)) return std::move(*formatted);
  Log::Warning(
      Format("Unable to format {0} with args {1}", text, Utils::StringUtil::JoinString(arguments, ", ")));
  return text;
}

void Bind(SQLiteCommand& command, const std::string& key) { command.AddArgument(key); }

void Bind(SQLiteCommand& command, const TextPairs::value_type& pair) {
  command.AddArguments(pair.first, pair.second);
}

}  // namespace

std::string LocalizationDB::Localize(std::string_view key, FormatArguments arguments) {
  std::string text;
  if (!TryLocalize(key, text, arguments)) return std::string(key);
  return text;
}

bool LocalizationDB::TryLocalize(std::string_view key, std::string& value, FormatArguments arguments) {
  const std::optional<int> row = Disabled() || key.empty() ? std::nullopt : findRow(key);
  if (!row) {
    value = key;
    return false;
  }

  std::optional<std::string> text;
  queryByRowID->AddArgument(*row);
  const Result result = queryByRowID->ExecuteQuery(text);
  if (!IsSuccess(result) || !text) {
    ErrorHandler().HandleLocalizationError(key, value, result);
    return false;
  }
  value = Formatted(std::move(*text), arguments);
  return true;
}

bool LocalizationDB::Has(std::string_view key) { return findRow(key).has_value(); }

bool LocalizationDB::GetKeysWithPrefix(std::string_view prefix, std::vector<std::string>& keys) {
  SimpleSQLiteCommand query = lookupTable.GetKeysMatchingKeyCommand(connection());
  query.AddArgument(LikePatternFor(prefix));
  const Result result = query.ExecuteQuery(keys);
  ErrorHandler().HandleError(result, "LocalizationDB.GetKeysWithPrefix");
  return IsSuccess(result);
}

void LocalizationDB::SetPairs(const TextPairs& pairs) {
  ErrorInfo ignored;
  SetPairs(pairs, ignored);
}

void LocalizationDB::SetPairs(const TextPairs& pairs, ErrorInfo& error) {
  const Result result =
      writeRows(lookupTable.GetInsertCommand(connection()), pairs, "LocalizationDB.SetPairs");
  error = IsSuccess(result) ? ErrorInfo::NONE : ErrorHandler().GetErrorInfo(result);
}

void LocalizationDB::RemoveKeys(const std::vector<std::string>& keys) {
  ErrorInfo ignored;
  RemoveKeys(keys, ignored);
}

void LocalizationDB::RemoveKeys(const std::vector<std::string>& keys, ErrorInfo& error) {
  const Result result =
      writeRows(lookupTable.GetDeleteCommand(connection()), keys, "LocalizationDB.RemoveKeys");
  error = IsSuccess(result) ? ErrorInfo::NONE : ErrorHandler().GetErrorInfo(result);
}

Checksums LocalizationDB::GetChecksums() {
  Result ignored{};
  return GetChecksums(ignored);
}

Checksums LocalizationDB::GetChecksums(Result& result) {
  Checksums checksums;
  result = checksumTable.GetSelectAllCommand(connection()).ExecuteQuery(checksums);
  ErrorHandler().HandleError(result, "CoreDB.GetChecksums");
  return checksums;
}

void LocalizationDB::SetChecksums(const TextPairs& pairs) {
  Result ignored{};
  SetChecksums(pairs, ignored);
}

void LocalizationDB::SetChecksums(const TextPairs& pairs, Result& result) {
  result = writeRows(checksumTable.GetInsertCommand(connection()), pairs, "CoreDB.SetChecksums");
}

void LocalizationDB::Clear() {
  if (!connection()) return;
  clearTable(checksumTable, "LocalizationDB.Clear, checksums");
}

void LocalizationDB::ClearAndDeleteKeys() {
  Clear();
  clearTable(lookupTable, "LocalizationDB.ClearAndDeleteKeys, lookup");
}

void LocalizationDB::SetDisabled(bool value) {
  if (value == Disabled()) return;
  disabled = value;
  deleted = false;
  ++version;
}

void LocalizationDB::CloseAndDelete() {
  deleted = true;
  closed = true;
  CoreDB::CloseAndDelete();
}

void LocalizationDB::initialize() {
  setUpRowID = GetCommand("SELECT key, rowid from Lookup");
  queryByRowID = GetCommand("SELECT value from Lookup WHERE rowid=?");
  deleted = false;
  if (std::exchange(closed, false)) {
    ++version;
  }
}

void LocalizationDB::dispose() {
  closed = closed || queryByRowID.has_value();
  setUpRowID.reset();
  queryByRowID.reset();
  keyToRowID.clear();
}

std::optional<int> LocalizationDB::findRow(std::string_view key) {
  if (closed) return std::nullopt;
  setupRowIDMap();
  const auto found = keyToRowID.find(unicode::ToLower(key));
  return found == keyToRowID.end() ? std::nullopt : std::optional(found->second);
}

void LocalizationDB::setupRowIDMap() {
  if (cachedVersion == version) return;
  keyToRowID.clear();
  const Result result = RequirePrepared(setUpRowID).ExecuteQuery(keyToRowID);
  if (IsSuccess(result)) {
    cachedVersion = version;
  }
  ErrorHandler().HandleError(result, "LocalizationDB.SetupRowIDMap");
}

template <class Row>
Result LocalizationDB::writeRows(SimpleSQLiteCommand command, const std::vector<Row>& rows,
                                 const char* prefix) {
  const ScopeExit countChange([this] { ++version; });
  Result result = Result::OK;
  for (const Row& row : rows) {
    Bind(command, row);
    result = command.ExecuteNonQuery();
    if (!IsSuccess(result)) {
      ErrorHandler().HandleError(result, prefix);
      break;
    }
  }
  return result;
}

void LocalizationDB::clearTable(const Table& table, const char* prefix) {
  const Result result = table.GetClearCommand(connection()).ExecuteNonQuery();
  ++version;
  ErrorHandler().HandleError(result, prefix);
}

}  // namespace hfi::core::sqlite::localization
