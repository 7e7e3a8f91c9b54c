/*
 * Checks the SQLite wrapper at three levels: commands that bind arguments and read results into
 * C++ types, the thin functions over the C interface, and the reader for bundle rows. A command is
 * prepared once, then given arguments and executed, and a run has to leave it ready for the next.
 * Failures while stepping come back as a Result, while failures to open, prepare or bind are
 * thrown.
 */
#include "storage/sqlite/bundle_sqlite_command.h"
#include "storage/sqlite/sqlite_connection.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::sqlite;
using namespace testing;
using SQLite3::Result;

class SQLiteCommandTest : public RuntimeTest {
 protected:
  // Lives in memory and belongs to one test, so tables made in one are not seen by another.
  SQLiteConnection connection{":memory:"};
};

TEST_F(SQLiteCommandTest, BindsEveryKindOfValueAndRunsAgainWithNewOnes) {
  SimpleSQLiteCommand echo = connection.CreateCommand("SELECT ?");
  std::optional<std::string> text;
  // Quotes and comment marks, empty text, text with a zero byte inside, and null. Empty and null
  // must come back as different values.
  for (const std::optional<std::string>& sent :
       {std::optional<std::string>("it's \"é\"; --"), {""}, {std::string("a\0b", 3)}, {}}) {
    // The statement has one parameter, so from the second pass on this works only because the run
    // before it moved binding back to the first place.
    echo.AddArgument(sent);
    EXPECT_EQ(echo.ExecuteQuery(text), Result::Done);
    EXPECT_EQ(text, sent);
  }

  std::int64_t number = 0;
  // Needs more than 32 bits, so a narrowing on the way in or out would show. The second run has no
  // new argument and must find the old one still bound.
  echo.AddArgument(std::int64_t{1} << 40);
  echo.ExecuteQuery(number);
  echo.ExecuteQuery(number);
  EXPECT_EQ(number, std::int64_t{1} << 40);
}

TEST_F(SQLiteCommandTest, ReadersDifferInHowTheyTakeRepeatedKeys) {
  SimpleSQLiteCommand rows = connection.CreateCommand("VALUES ('7', 1), ('8', 2), ('7', 3)");
  OrderedMap<std::string, std::string> texts;
  EXPECT_THROW(rows.ExecuteQuery(texts), ArgumentException);

  std::vector<int> firstColumn;
  rows.ExecuteQuery(firstColumn);
  EXPECT_THAT(firstColumn, ElementsAre(7, 8, 7)) << "the throw must have left the command reset";

  // Here the later row wins, so "7" ends as 3, where the ordered map above throws.
  std::unordered_map<std::string, int> numbers;
  rows.ExecuteQuery(numbers);
  EXPECT_THAT(numbers, UnorderedElementsAre(Pair("7", 3), Pair("8", 2)));

  // Starts at 5 to show that a query without rows writes 0 to the result and does not leave it
  // alone.
  int none = 5;
  EXPECT_EQ(connection.CreateCommand("SELECT 1 WHERE 0").ExecuteQuery(none), Result::Done);
  EXPECT_EQ(none, 0);
}

TEST_F(SQLiteCommandTest, AFailedStepIsAnsweredAndMisuseThrows) {
  const auto fails = [](const char* message) { return ThrowsMessage<runtime::Exception>(StrEq(message)); };
  connection.CreateCommand("CREATE TABLE t (v NOT NULL)").ExecuteNonQuery();
  SimpleSQLiteCommand insert = connection.CreateCommand("INSERT INTO t VALUES (?)");
  // Nothing is bound, so the parameter is null and breaks NOT NULL. SQLite repeats the step's
  // error on reset, which is where the logged message comes from.
  EXPECT_EQ(insert.ExecuteNonQuery(), Result::Constraint);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(StartsWith("Cannot reset SimpleSQLiteCommand, returned status Constraint (")));

  EXPECT_THAT([&] { insert.AddArguments("a", "b"); },
              fails("Unable to bind parameter b at 2. SQLite Error Range"));
  // The failure names place 2 again, so the throw before it has put binding back to the start.
  EXPECT_THAT([&] { insert.AddArguments(1, 2); },
              fails("Unable to bind parameter 2 at 2 SQLite Error Range"));
  EXPECT_THAT([&] { connection.CreateCommand("SELECT * FROM u"); }, fails("no such table: u"));
  // SQLite creates a missing file but not a missing folder.
  EXPECT_THAT([&] { SQLiteConnection(folder.Path() / "no" / "folder"); },
              fails("Unable to open database connection"));

  connection.Dispose();
  EXPECT_THAT([&] { connection.CreateCommand("SELECT 1"); },
              fails("Cannot create a command before opening the database!"));
  insert.Dispose();
  EXPECT_THROW(insert.ExecuteNonQuery(), InvalidOperationException);
  // A code for which Result has no name is printed as its number.
  EXPECT_EQ(ToString(Result{13}), "13");
}

TEST_F(SQLiteCommandTest, TheFacadePreparesOneStatementAtATime) {
  const char* sql = "SELECT 'one'; SELECT 'two'; SELECT missing";
  std::vector<std::string> texts;
  for (int statements = 0; statements < 2; ++statements) {
    sqlite3_stmt* statement = nullptr;
    // `sql` is both the text to prepare and the place that receives what is left of it, so each
    // pass goes on where the last one stopped.
    ASSERT_EQ(SQLite3::Prepare2(connection.Handle(), sql, -1, statement, &sql), Result::OK);
    EXPECT_EQ(SQLite3::Step(statement), Result::Row);
    texts.emplace_back(SQLite3::ColumnText(statement, 0));
    EXPECT_EQ(SQLite3::ColumnText(statement, 1), nullptr);
    SQLite3::Finalize(statement);
  }
  EXPECT_THAT(texts, ElementsAre("one", "two"));
  EXPECT_STREQ(sql, " SELECT missing");

  sqlite3_stmt* statement = nullptr;
  // Passing no place for the rest is allowed. The failed call leaves the statement null, so there
  // is nothing to finalize.
  EXPECT_EQ(SQLite3::Prepare2(connection.Handle(), sql, -1, statement, nullptr), Result::Error);
  EXPECT_EQ(statement, nullptr);
  EXPECT_STREQ(SQLite3::Errmsg(connection.Handle()), "no such column: missing");
}

TEST_F(SQLiteCommandTest, WalksBundleRows) {
  // The columns are taken in the order locale, version, alt_version, IV, BundleName. A null locale
  // or IV arrives as an empty optional, printed here as "-".
  hfi::core::bundles::BundleSQLiteCommand command(
      connection, "VALUES ('en_US', 1, 2, 'iv', 'boxes'), (NULL, 3, 4, NULL, 'sounds')");
  std::vector<std::string> rows;
  for (const DatabaseBundleInfo& row : command.ExecuteBundleQuery()) {
    rows.push_back(fmt::format("{} {} {} {} {}", row.locale.value_or("-"), row.version, row.alt_version,
                               row.IV.value_or("-"), *row.BundleName));
  }
  EXPECT_THAT(rows, ElementsAre("en_US 1 2 iv boxes", "- 3 4 - sounds"));
}

}  // namespace
