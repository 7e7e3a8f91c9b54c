/*
 * Advances a bundle query one row at a time and copies its columns, by position, into the record
 * that the loop reads.
 */
#include "storage/sqlite/bundle_sqlite_command.h"

namespace hfi::core::bundles {

BundleSQLiteCommand::Rows& BundleSQLiteCommand::Rows::operator++() {
  sqlite::SQLite3::Result result{};
  ended = !command->SingleStep(result);
  // Past the end the record keeps the last row.
  if (!ended) {
    row = {.locale = command->columnText(0),
           .version = command->columnInt(1),
           .alt_version = command->columnInt(2),
           .IV = command->columnText(3),
           .BundleName = command->columnText(4)};
  }
  return *this;
}

}  // namespace hfi::core::bundles
