/*
 * Writes and reads records, enumerations, maps and messages in several dialects and compares exact
 * texts. Records list their members in Describe, which serves both directions. Wire reading
 * forgives much, Platform reading keeps numbers and text apart, Fields writing fills in absent
 * members, and content reading refuses unknown, repeated and missing members. Polymorphic classes
 * have to be registered first, which the fixture does for each test before it clears the statics
 * again.
 */
#include "runtime/json/json.h"

#include <gmock/gmock.h>

#include "runtime/core/statics.h"
#include "runtime/json/wire_types.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum JsonDialect;

enum class Suit { Cups, Coins };
BOOST_DESCRIBE_ENUM(Suit, Cups, Coins)

enum class Edges { North = 1, East = 2, South = 4 };
BOOST_DESCRIBE_ENUM(Edges, North, East, South)
Edges operator|(Edges left, Edges right) { return Edges(static_cast<int>(left) | static_cast<int>(right)); }

// The initial values matter: a member that the text leaves out, or gives as null in the Wire
// dialect, keeps them.
struct Card {
  std::string title;
  int cost = 3;
  Suit suit = Suit::Cups;

  void Describe(MemberList& members) {
    members.AddRequired("title", title).Add("cost", cost).Add("suit", suit);
  }
};

// Has an optional text, list and number as well as a pointer, since dialects differ in how they
// write what is absent. The weight is added as unsent, which leaves it out of PlatformApi output
// while Wire still writes it.
struct Deck {
  std::optional<std::string> owner;
  std::optional<std::vector<Card>> cards;
  std::shared_ptr<Card> top;
  std::optional<float> weight;

  void Describe(MemberList& members) {
    members.Add("owner", owner).Add("cards", cards).Add("top", top).AddUnsent("weight", weight);
  }
};

struct Shape : TypeHinted {
  int size = 0;

  void Describe(MemberList& members) override { members.Add("size", size); }
};

struct Ring : Shape {
  int hole = 0;

  // Adds its own member before those of the base, which gives the order hole, size in the output.
  void Describe(MemberList& members) override { Shape::Describe(members.Add("hole", hole)); }
};

struct Note : JsonMessage {
  std::optional<std::string> name;
  std::shared_ptr<Note> next;

  void Describe(MemberList& members) override { members.Add("name", name).Add("next", next); }
};

struct Knock : JsonMessage {};

namespace elsewhere {
// Shares its bare class name with the one above. Messages are registered under that name without
// the namespace, so the two clash.
struct Knock : JsonMessage {};
}  // namespace elsewhere

// Returns the message of the error, or an empty string if the text was read without one.
template <class T>
std::string ErrorOf(std::string_view text, JsonDialect dialect = Wire) {
  try {
    ReadJson<T>(text, dialect);
  } catch (const JsonError& error) {
    return error.what();
  }
  return {};
}

// Reads and writes again, so the expected texts show at once what was dropped, converted or filled
// in.
template <class T>
std::string Rewritten(std::string_view text, JsonDialect dialect = Wire) {
  return WriteJson(ReadJson<T>(text, dialect), dialect);
}

class JsonTest : public testing::Test {
 protected:
  JsonTest() { RegisterWireTypes<Shape, Ring, Note, Knock>(); }
  ~JsonTest() override { ResetStatics(); }
};

TEST_F(JsonTest, DialectsDifferInAbsentMembersAndEnumerations) {
  const Deck deck{.cards = std::vector<Card>{{"Fool", 0, Suit::Coins}}, .weight = 0.1f};
  // The deck has no owner and no top card, and Wire leaves both out.
  EXPECT_EQ(WriteJson(deck, Wire), R"({"cards":[{"title":"Fool","cost":0,"suit":"Coins"}],"weight":0.1})");
  EXPECT_EQ(WriteJson(deck, PlatformApi), R"({"cards":[{"title":"Fool","cost":0,"suit":"Coins"}]})");
  // Fields writes absent members as defaults: the missing card appears with its initial cost of 3,
  // and enumerators are written as numbers.
  EXPECT_EQ(WriteJson(Deck{}, Fields),
            R"({"owner":"","cards":[],"top":{"title":"","cost":3,"suit":0},"weight":0})");
}

TEST_F(JsonTest, PrettyLayoutIndentsWithTabs) {
  EXPECT_EQ(WriteJson(ParseJson(R"({"a":[1,{}],"b":[]})"), Wire, JsonLayout::Pretty),
            "{\n\t\"a\": [\n\t\t1,\n\t\t{}\n\t],\n\t\"b\": []\n}");
}

TEST_F(JsonTest, WritesPrimitivesInTheirWireForm) {
  // JSON has no form for NaN or infinity, so both become null; a whole double is written without
  // decimals.
  EXPECT_EQ(WriteJson(std::vector{1.0, 0.1, std::nan(""), HUGE_VAL}, Wire), "[1,0.1,null,null]");
  // The last byte is not valid UTF-8 and is replaced by U+FFFD, which keeps the output readable
  // for any parser.
  EXPECT_EQ(WriteJson(std::string("\"é\n\xff"), Wire), "\"\\\"é\\n\uFFFD\"");
  // 1 | 4 splits into two names. 9 is 1 + 8, and no enumerator has the value 8, so the whole value
  // is written as a number.
  EXPECT_EQ(WriteJson(std::vector{Edges::North | Edges::South, Edges(9)}, Wire), R"(["North, South",9])");
  EXPECT_EQ(ReadJson<Edges>(R"("North, South")", Wire), Edges::North | Edges::South);
  // Time points are written as milliseconds since the epoch, so two seconds give 2000.
  EXPECT_EQ(WriteJson(std::chrono::sys_seconds(std::chrono::seconds(2)), Wire), "2000");
}

TEST_F(JsonTest, WireReadingForgives) {
  // The number becomes text, 1 selects the second enumerator, and null leaves the initial cost.
  // The "cost" inside the unknown member is skipped along with it.
  EXPECT_EQ(Rewritten<Card>(R"({"extra":{"cost":[9]},"title":5,"suit":1,"cost":null})"),
            R"({"title":"5","cost":3,"suit":"Coins"})");
  EXPECT_EQ(Rewritten<std::vector<int>>(R"(["7",2.0,null])"), "[7,2,0]");
  // A null among records is dropped, unlike the null among the ints above, which becomes 0.
  EXPECT_EQ(Rewritten<Deck>(R"({"cards":[null],"owner":null})"), R"({"cards":[]})");
  EXPECT_FALSE(ReadJson<Card>(" \n", Wire));
  EXPECT_FALSE(ReadJson<Card>("null", Wire));
}

TEST_F(JsonTest, PlatformReadingKeepsKindsApart) {
  EXPECT_EQ(ErrorOf<Card>(R"({"cost":"7"})", Platform), "cost: Expected Number, found Text");
  // Here null keeps its place in the list, and a number in the place of a record is no error.
  EXPECT_EQ(ReadJson<Deck>(R"({"cards":[5,null]})", Platform)->cards->size(), 2u);
}

TEST_F(JsonTest, RefusesMalformedText) {
  // Among these are a zero byte after the end, an int one above its maximum, a number beyond a
  // double, and brackets nested 513 deep once the outer object is counted. That last text sits in
  // an unknown member, so skipped parts count towards the depth as well.
  const std::string texts[] = {
      R"({"title":"Foo)",        "{\"title\":\"\xff\"}",
      std::string("{}\0x", 4),   "{} x",
      R"({"cost":2147483648})",  R"({"cost":1e999})",
      R"({"cost":"many"})",      R"({"cost":[1]})",
      R"({"suit":"Swords"})",    "[]",
      std::string(100'000, '['), R"({"extra":)" + std::string(512, '[') + std::string(512, ']') + "}",
  };
  for (const std::string& text : texts) {
    EXPECT_NE(ErrorOf<Card>(text), "") << text.substr(0, 40);
  }
  // Exactly 512 levels are still allowed, which fixes the limit from the other side.
  EXPECT_NO_THROW(ParseJson(std::string(512, '[') + std::string(512, ']')));
}

TEST_F(JsonTest, ReadsMapsFromObjectsAndPairs) {
  using Counts = OrderedMap<Suit, int>;
  // The repeated key takes the last value but keeps its first place, and the unknown name turns
  // into the key -1.
  EXPECT_EQ(Rewritten<Counts>(R"({"Coins":1,"Swords":2,"Coins":3})"), R"({"Coins":3,"-1":2})");
  EXPECT_EQ(Rewritten<Counts>(R"([["Coins",1],["Cups",2]])"), R"({"Coins":1,"Cups":2})");
  EXPECT_EQ(Rewritten<Counts>("[]"), "{}");
  // In the form of pairs each entry needs exactly two parts, and a repeated key is an error even
  // for this map.
  for (const char* text : {R"([["Cups",1,2]])", R"([["Cups"]])", R"([["Cups",1],["Cups",2]])", "[1]"}) {
    EXPECT_NE(ErrorOf<Counts>(text), "") << text;
  }
  using Optionals = OrderedMap<int, std::optional<int>>;
  EXPECT_EQ(Rewritten<Optionals>(R"({"4":null})"), R"({"4":null})");
  // This map refuses a repeated key in an object too, while Counts above let the last value win.
  EXPECT_EQ(ErrorOf<Optionals>(R"({"4":1,"4":2})"), "4: Repeated key");
}

TEST_F(JsonTest, TypeHintsChooseTheClassAndComeLast) {
  // The hint is found although it comes after other members, and the "name" nested in x is not
  // mistaken for it.
  EXPECT_EQ(Rewritten<Shape>(R"({"x":{"name":"Shape"},"size":2,"name":"Ring","hole":1})"),
            R"({"hole":1,"size":2,"name":"Ring"})");
  EXPECT_THAT(ErrorOf<Shape>(R"({"size":2})"), HasSubstr("Failed to analyze Shape: Type indicates"));
  EXPECT_EQ(ErrorOf<Shape>(R"({"name":"Cube"})"), "Failed to analyze Shape: Hinted Type Cube was not found!");
  // Shape is known but is no Ring, so the hint cannot be followed; the requested class is used and
  // written back.
  EXPECT_EQ(Rewritten<Ring>(R"({"name":"Shape"})"), R"({"hole":0,"size":0,"name":"Ring"})");
}

TEST_F(JsonTest, EnvelopesChooseTheMessageClass) {
  // A message is wrapped with its class name first and its contents under "value", and so is a
  // message held by another one. The inner Note has no members set, hence the empty object.
  const std::string nested = R"({"name":"Note","value":{"name":"Note","next":{"name":"Note","value":{}}}})";
  EXPECT_EQ(Rewritten<WireObject>(nested), nested);
  EXPECT_FALSE(ReadJson<WireObject>(R"({"name":"Knock","value":null})", Wire));
  // Not envelopes: the name comes second, or its class does not fit the target.
  EXPECT_EQ(ReadJson<Note>(R"({"value":{},"name":"Note"})", Wire)->name, "Note");
  // The object is read as a plain Note, so the text lands in the member that is itself called
  // name.
  EXPECT_EQ(ReadJson<Note>(R"({"name":"Knock","value":{}})", Wire)->name, "Knock");
}

TEST_F(JsonTest, RefusesTwoMessagesOfOneNameAndCycles) {
  EXPECT_THAT(RegisterWireTypes<elsewhere::Knock>,
              testing::ThrowsMessage<InvalidOperationException>("Duplicate message class for name = Knock"));

  const auto note = std::make_shared<Note>();
  note->next = note;
  EXPECT_THROW(WriteJson(note, Wire), JsonError);
  // Breaks the cycle of shared pointers, which would otherwise keep the note alive for good.
  note->next = nullptr;
}

TEST_F(JsonTest, RunsTheHooksOfRecords) {
  // Its count is not described and travels as marks instead: a count of 2 is written as "||" by
  // the hook before writing and recovered from the length after reading.
  struct Tally {
    int count = 0;
    std::string marks;

    void Describe(MemberList& members) { members.Add("marks", marks); }
    void OnBeforeWrite() { marks.assign(count, '|'); }
    void OnAfterRead() { count = static_cast<int>(marks.size()); }
  };
  const std::string text = WriteJson(std::vector<Tally>{{.count = 2}}, Fields);
  EXPECT_EQ(text, R"([{"marks":"||"}])");
  EXPECT_THAT(*ReadJson<std::vector<Tally>>(text, Fields), ElementsAre(testing::Field(&Tally::count, 2)));
}

TEST_F(JsonTest, ContentErrorsNameTheFileAndTheEntry) {
  // Each text becomes the second card behind a valid one, so the error must name entry 1 and not
  // just the list. Several of these, such as a number as title, are accepted by the Wire dialect.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"title":"b","cots":1})", "cards[1].cots: Unknown member"},
      {R"({"title":"b","title":"c"})", "cards[1].title: Repeated member"},
      {R"({"cost":1})", "cards[1]: Missing member \"title\""},
      {R"({"title":7})", "cards[1].title: Expected Text, found Number"},
      {R"({"title":null})", "cards[1].title: Must not be null"},
      {R"({"title":"b","suit":"Swords"})", "cards[1].suit: Unknown enumerator \"Swords\""},
      {R"({"title":"b",})", "parse error at line 1"},
  };
  for (const auto& [card, error] : cases) {
    EXPECT_THAT([&] { ReadContent<Deck>("deck.json", R"({"cards":[{"title":"a"},)" + card + "]}"); },
                testing::ThrowsMessage<JsonError>(HasSubstr("deck.json: " + error)));
  }
}

}  // namespace
}  // namespace runtime
