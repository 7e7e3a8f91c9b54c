/*
 * Stores three cards in a small table and checks how attributes survive the way to SQL text and
 * back, how queries choose cards, and what happens to rows or files that cannot be used. CardTable
 * pairs each column with a converter, and ArchetypeDB uses these to write attributes and
 * CardFactory to rebuild the cards. Each test starts from the fixture's fox, owl and elk and one
 * checksum, and the differences between those cards decide the expected results.
 */
#include "storage/archetypes/archetype_db.h"

#include <charconv>

#include "runtime/device/application.h"
#include "storage/database_test.h"

namespace {

using namespace hfi::core::sqlite;
using namespace hfi::core::sqlite::archetypes;
using namespace Tessel::attributes;
using namespace testing;

// These keys are also the column names in CardTable::Fields, so the two must change together.
constexpr AttributeDefinition<int> kCost(12);
constexpr AttributeDefinition<bool> kRare(13);
constexpr AttributeDefinition<std::vector<std::string>> kTags(14);
constexpr AttributeDefinition<std::vector<ArchetypeID>> kUpgrades(15);
// CardTable has no column for this key, so storing it or querying by it must fail.
constexpr AttributeDefinition<int> kWithoutColumn(99);

// Joins a converter to an attribute: Kind turns values into text and back, while the key and the
// factory come from the definition. The definition is passed by reference as a template argument,
// so it needs static storage, as the constants above have.
template <class Kind, const auto& definition>
struct ColumnOf : Kind {
  using Stored = typename std::remove_cvref_t<decltype(definition)>::Stored;
  int AttributeEnum() const override { return definition.Key(); }
  std::shared_ptr<IMutableAttribute> Factory(Stored value) const override {
    return definition.Factory(value);
  }
};

struct NumberColumn : TableColumn<int> {
  std::string SQLType() const override { return "INTEGER"; }
  std::string valueToSQL(const int& value) const override { return std::to_string(value); }
  std::shared_ptr<IMutableAttribute> SQLToValue(const std::string& text) const override {
    int value = 0;
    // Text that does not begin with a number, such as x, throws; the database logs this and leaves
    // the attribute without a value.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
      throw FormatException("not a number");
    }
    return Factory(value);
  }
};

struct CardTable : ArchetypeTable {
  CardTable() : ArchetypeTable("Cards") {}
  int Version() const override { return version; }
  std::string Fields() const override {
    // The names must be quoted, as a bare SQL identifier cannot begin with a digit.
    return R"(id TEXT PRIMARY KEY, "12" INTEGER, "13" TEXT, "14" TEXT, "15" TEXT)";
  }
  // Follows the order of the columns in Fields, without the id.
  TableColumns orderedTableColumns() const override {
    return {std::make_shared<ColumnOf<NumberColumn, kCost>>(),
            std::make_shared<ColumnOf<BoolTableColumn, kRare>>(),
            std::make_shared<ColumnOf<StringListTableColumn, kTags>>(),
            std::make_shared<ColumnOf<IDListTableColumn<ArchetypeID>, kUpgrades>>()};
  }
  // A test raises this to make the next opening rebuild the table.
  int version = 1;
};

struct CardFactory : IArchetypeFactory {
  std::shared_ptr<ArchetypeComponent> Create(const ArchetypeID& id, MutableAttributes attributes) override {
    return std::make_shared<ArchetypeComponent>(id, std::move(attributes));
  }
};

class ArchetypeDBTest : public DatabaseTest {
 protected:
  ArchetypeDBTest() {
    Open(db);
    // The apostrophe tries the quoting, while the empty entry and the comma try the way a list is
    // joined.
    const auto tags = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"o'wl", "", "a,b"});
    // Only fox fills all four columns. Owl's kRare has no value, elk's is false and elk has no
    // cost; the queries must tell a missing value from a false one.
    db.SetArchetypeData({card(fox, {kCost.Factory(2), kRare.Factory(true), kTags.Factory(tags),
                                    kUpgrades.Factory(std::make_shared<std::vector<ArchetypeID>>(2, owl))}),
                         card(owl, {kCost.Factory(5), kRare.Factory()}), card(elk, {kRare.Factory(false)})});
    db.SetChecksums({{"cards", "c0ffee"}});
  }

  static std::shared_ptr<ArchetypeComponent> card(
      const ArchetypeID& id, const std::vector<std::shared_ptr<IMutableAttribute>>& attributes) {
    return CardFactory().Create(id, MutableAttributes::Adopt(attributes));
  }

  // Compares ids only, in any order, and a null card does not match.
  template <class... IDs>
  static auto areCards(IDs... ids) {
    return UnorderedElementsAre(Pointee(Property(&ArchetypeComponent::GetArchetypeID, ids))...);
  }

  const ArchetypeID fox = ArchetypeID::New();
  const ArchetypeID owl = ArchetypeID::New();
  const ArchetypeID elk = ArchetypeID::New();
  // Shared with the database, so a change of version here is seen at its next opening. It must be
  // declared before db, whose initializer uses it.
  std::shared_ptr<CardTable> table = std::make_shared<CardTable>();
  ArchetypeDB db{table, std::make_shared<CardFactory>()};
};

TEST_F(ArchetypeDBTest, StoresEachKindOfColumnAndReadsItBack) {
  EXPECT_THAT(Query(db, R"(SELECT "12" || '|' || "13" || '|' || "14" FROM Cards WHERE "12"=2)"),
              ElementsAre("2|True|o'wl,,a,b"));
  const auto read = db.TryGetArchetype(fox);
  EXPECT_EQ(read->GetAttribute(kCost)->Value(), 2);
  EXPECT_EQ(read->GetAttribute(kRare)->Value(), true);
  // The list is stored joined by commas, so "a,b" comes back as two entries and three become four.
  EXPECT_THAT(*read->GetAttribute(kTags)->Value(), ElementsAre("o'wl", "", "a", "b"));
  EXPECT_THAT(*read->GetAttribute(kUpgrades)->Value(), ElementsAre(owl, owl));
  // Owl was saved with a cost and a valueless kRare; only the cost comes back.
  EXPECT_THAT(db.GetAllArchetypes(3)[owl]->All(), SizeIs(1));
  EXPECT_EQ(db.TryGetArchetype(ArchetypeID::New()), nullptr);
}

TEST_F(ArchetypeDBTest, QueriesByIdAndByAttribute) {
  EXPECT_THAT(db.GetAllArchetypeIDs({}), UnorderedElementsAre(fox, owl, elk));
  // These ids are the ones to leave out, whereas GetArchetypesForIDs takes the ones to fetch.
  EXPECT_THAT(db.GetAllArchetypeIDs({fox, elk}), ElementsAre(owl));
  EXPECT_THAT(db.GetArchetypesForIDs({fox, elk}), areCards(fox, elk));
  EXPECT_THAT(db.GetArchetypesForIDs({}), IsEmpty());
  // Owl is missing because its kRare has no value; elk's false counts as one.
  EXPECT_THAT(db.GetArchetypesWithAttributes(kRare), areCards(fox, elk));
  EXPECT_THAT(db.GetArchetypesWithMatchingAttribute(kCost, std::vector{5, 6}), areCards(owl));
  // Pasted into the SQL as it stands, this text would close the condition and match every row. An
  // empty result shows that it is compared as a plain value.
  EXPECT_THAT(db.GetArchetypesWithMatchingAttribute(kTags, {"x') OR ('1'='1"}), IsEmpty());
  // Owl has no value to compare, so it does not count as different from true.
  EXPECT_THAT(db.GetArchetypesWithoutMatchingAttribute(kRare, std::vector{true}), areCards(elk));
  // An empty list rules out no value but still requires one, so elk, which has no cost, is left
  // out.
  EXPECT_THAT(db.GetArchetypesWithoutMatchingAttribute(kCost, {}), areCards(fox, owl));
  EXPECT_THROW(db.GetArchetypesWithAttributes(kWithoutColumn), SQLiteException);
}

TEST_F(ArchetypeDBTest, ReplacingSkipsWhatCannotBeStoredAndCountsAsOneChange) {
  const auto before = db.Version();
  db.SetArchetypeData(
      {card(fox, {kCost.Factory()}), card(owl, {kWithoutColumn.Factory(1)}), card(elk, {kCost.Factory(9)})});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Caught error trying to save " + fox.ToString()),
                                            StartsWith("Caught error trying to save " + owl.ToString())));
  // The new set replaces the old one, so fox and owl are gone although their new data failed to
  // save. One bad card does not stop the next from being stored.
  EXPECT_THAT(db.GetAllArchetypeIDs({}), ElementsAre(elk));
  EXPECT_THAT(db.GetChecksums(), SizeIs(1));
  // Three cards in one call raise the version by one, not by three.
  EXPECT_EQ(db.Version(), before + 1);

  db.DeleteArchetypes({elk});
  EXPECT_FALSE(db.DoesArchetypeIDExist(elk));
  EXPECT_EQ(db.Version(), before + 2);
}

TEST_F(ArchetypeDBTest, AColumnThatDoesNotConvertIsLeftOut) {
  Query(db, R"(UPDATE Cards SET "12"='x', "13"='true')");
  const auto read = db.TryGetArchetype(fox);
  // Both messages are about column 12: the database's own and the exception from NumberColumn. The
  // lowercase true in column 13 is not the stored form True and is left out without a message.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Couldn't convert x to INTEGER for param 12", HasSubstr("not a number")));
  EXPECT_FALSE(read->GetAttribute(kCost)->HasValue());
  EXPECT_FALSE(read->GetAttribute(kRare)->HasValue());
  EXPECT_TRUE(read->GetAttribute(kTags)->HasValue());
}

TEST_F(ArchetypeDBTest, ANewTableVersionAlsoDropsTheChecksums) {
  db.Close();
  Open(db);
  EXPECT_THAT(db.GetChecksums(), SizeIs(1)) << "the same version keeps them";
  db.Close();
  table->version = 2;
  Open(db);
  // The rows are gone with the old table, so a kept checksum would vouch for data that is no
  // longer there.
  EXPECT_TRUE(db.GetAllArchetypes(0).IsEmpty());
  EXPECT_THAT(db.GetChecksums(), IsEmpty());
}

TEST_F(ArchetypeDBTest, DamageFoundInAWriteEndsItCleanly) {
  Damage(db, "Cards");
  Open(db);
  db.SetArchetypeData({card(elk, {kCost.Factory(9)})});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(_, "DB ArchetypeDB corrupt, forcing restart"));
  EXPECT_TRUE(runtime::Application::HasQuit());
  // The write itself did not throw, but it closed the connection, so the next call does.
  EXPECT_THROW(db.DoesArchetypeIDExist(elk), InvalidOperationException);
}

}  // namespace
