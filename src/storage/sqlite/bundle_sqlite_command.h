#pragma once

#include <iterator>
#include <optional>
#include <string>

#include "storage/sqlite/sqlite_command.h"

/// One row that describes a content bundle.
struct DatabaseBundleInfo {
  std::optional<std::string> locale;
  int version = 0;
  int alt_version = 0;
  std::optional<std::string> IV;
  std::optional<std::string> BundleName;
};

namespace hfi::core::bundles {

/// A query whose first five columns are the members of a `DatabaseBundleInfo`.
class BundleSQLiteCommand : public sqlite::SimpleSQLiteCommand {
 public:
  /// A single pass for a range-for. It refills one record for every row, so copy the rows that you keep.
  class Rows {
   public:
    explicit Rows(BundleSQLiteCommand& command) : command(&command) {}

    Rows begin() { return ++*this; }
    std::default_sentinel_t end() const { return {}; }

    Rows& operator++();
    const DatabaseBundleInfo& operator*() const { return row; }
    bool operator==(std::default_sentinel_t) const { return ended; }

   private:
    BundleSQLiteCommand* command;
    DatabaseBundleInfo row;
    bool ended = false;
  };

  using SimpleSQLiteCommand::SimpleSQLiteCommand;

  /// Does not reset the command.
  Rows ExecuteBundleQuery() & { return Rows(*this); }
};

}  // namespace hfi::core::bundles
