/*
 * Pins the JSON form of the messages by reading text into objects, writing them back and comparing
 * the result with the text that is expected. The runtime set up by the fixture must come first,
 * since it registers the message classes that a frame's "name" is matched against. Beyond round
 * trips, the tests cover how damaged or out-of-range input is refused, the several forms of
 * localizable texts, the answers built from a request, and the behaviour of a few value types that
 * messages carry.
 */
#include <filesystem>
#include <sstream>

#include "message_checks.h"
#include "runtime/device/files.h"
#include "serialization/messages/authentication.h"
#include "serialization/messages/collection.h"
#include "serialization/messages/lobby.h"
#include "serialization/messages/match/client_actions.h"
#include "serialization/messages/match/effects.h"
#include "serialization/messages/match/selection_answers.h"
#include "serialization/messages/service.h"
#include "serialization/records/timers.h"
#include "serialization/serialization_test.h"

namespace {

using namespace Networking::selection::messages;
using namespace Networking::selection::targetresponse;
using Tessel::json::Untyped;

using MessagesTest = SerializationTest;

// The corpus holds frames exactly as we write them, so it pins member order, names and number forms.
TEST_F(MessagesTest, CorpusFramesAreRewrittenToTheLetterAndBadOnesRefused) {
  int frames = 0;
  for (const auto& file : std::filesystem::directory_iterator(LODGE_SOURCE_DIR "/fuzz/corpus/messages")) {
    SCOPED_TRACE(file.path().filename());
    const std::string text = runtime::ReadFile(file);
    const auto message = JSON::Deserialize<Untyped>(text);
    // The file name decides what is expected: a "bad_" frame must give a null message, and the
    // rest must be rewritten exactly.
    if (file.path().filename().string().starts_with("bad_")) {
      EXPECT_FALSE(message);
    } else {
      ASSERT_TRUE(message && message->message);
      // The files end in a newline that the writer does not produce, so it is added before
      // comparing.
      EXPECT_EQ(JSON::ToJSON(*message) + "\n", text);
    }
    EXPECT_TRUE(SurvivesReading(text));
    ++frames;
  }
  // With an empty folder the loop would check nothing and still pass.
  EXPECT_GT(frames, 0);
}

TEST_F(MessagesTest, EveryRegisteredMessageReadsBackAsItsOwnClass) {
  for (const std::string& name : runtime::RegisteredMessageNames()) {
    // Reading as the base class leaves the choice of class to the "name" in the text, which is
    // what is under test.
    const auto copy = JSON::Deserialize<WireObject>(JSON::ToJSON(runtime::CreateMessage(name)));
    ASSERT_TRUE(copy) << name;
    EXPECT_EQ(TypeOf(*copy).ShortName(), name);
    EXPECT_FALSE(copy->ToString().empty());
  }
}

TEST_F(MessagesTest, WhoCameAndWentKeepTheirNamesAndMembers) {
  for (const std::string name : {"GameSessionJoined", "GameSessionLeft"}) {
    const std::string text = R"({"name":")" + name +
                             R"(","value":{"gameSessionID":"g7",)"
                             R"("playerAccountID":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
                             R"("playerScreenName":"Wren"}})";
    const auto message = JSON::Deserialize<WireObject>(text);
    ASSERT_TRUE(message) << name;
    EXPECT_EQ(TypeOf(*message).ShortName(), name);
    EXPECT_EQ(JSON::ToJSON(*message), text);
  }
}

TEST_F(MessagesTest, WritesEmptyAndSimpleMessages) {
  EXPECT_EQ(JSON::ToJSON(Networking::lobby::GetLobbyGames()), R"({"name":"GetLobbyGames","value":{}})");
  // An envelope made from a bare name has a null value, whereas a message class without members
  // writes an empty object.
  EXPECT_EQ(JSON::ToJSON(Tessel::json::Envelope("Ping")), R"({"name":"Ping","value":null})");
}

TEST_F(MessagesTest, ReadingConvertsKeepsDefaultsAndTellsNullFromFailure) {
  using Networking::service::AckMsg;
  // The frame holds the number 5 but the member is text, so reading converts it to "5".
  EXPECT_EQ(JSON::Deserialize<AckMsg>(R"({"name":"AckMsg","value":{"counter":5}})")->counter, "5");
  // A member that the text leaves out keeps the value its class gives it, here 0.5.
  EXPECT_EQ(JSON::Deserialize<Tessel::messages::effect::CameraTransitionEffect>("{}")->delayAfter, 0.5F);

  std::shared_ptr<NetworkMessageEvent> message;
  // The literal null is a successful read, while a name that fits no message is a failed one. A
  // caller has to look at the returned flag to tell them apart.
  EXPECT_TRUE(JSON::TryDeserialize<NetworkMessageEvent>("null", message));
  EXPECT_FALSE(JSON::TryDeserialize<NetworkMessageEvent>(R"({"name":"Unheard","value":{}})", message));
}

// Server times are 64-bit: each is kept to the last digit, even past what a double holds, and one that does
// not fit refuses the frame rather than wrapping around.
TEST_F(MessagesTest, SixtyFourBitNumbersAreKeptExactlyOrRefused) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so a reader that
  // went through double would return a neighbour. 9223372036854775808 is one past INT64_MAX, and
  // 9.3e18 lies beyond the limit of about 9.22e18. An exponent alone is no reason to refuse:
  // 1.5e12 is a whole number that fits.
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"9223372036854775807", INT64_MAX},          {"-9223372036854775808", INT64_MIN},
      {"9007199254740993", 9'007'199'254'740'993}, {"1.5e12", 1'500'000'000'000},
      {"9223372036854775808", std::nullopt},       {"9.3e18", std::nullopt},
      {"-9223372036854775809", std::nullopt},
  };
  for (const auto& [number, expected] : cases) {
    const auto granted = JSON::Deserialize<GrantedSession>(
        R"({"name":"GrantedSession","value":{"serverTime":)" + number + "}}");
    // A refused frame is a null pointer, mapped here to nullopt so that both outcomes compare with
    // the table.
    EXPECT_EQ(granted ? std::optional(granted->serverTime) : std::nullopt, expected) << number;
  }
}

TEST_F(MessagesTest, StreamsAreReadValueByValue) {
  // Three values share the stream, and each call must stop right after its own. The first is a
  // known message, the second has an unknown name and is kept as plain JSON, and the third breaks
  // off in the middle and throws.
  std::istringstream stream(R"({"name":"PingMsg","value":{}} {"name":"Unheard","value":1} {"name")");
  EXPECT_EQ(JSON::Deserialize(stream).message->ToString(), "PingMsg");
  EXPECT_EQ(JSON::Deserialize(stream).plain.dump(), R"({"name":"Unheard","value":1})");
  EXPECT_THROW(JSON::Deserialize(stream), runtime::JsonError);
}

TEST_F(MessagesTest, GameIdIsTheGuidThatEndsTheSessionId) {
  // The session id is passed as JSON with its own quotes, so that a case can also pass null.
  const auto gameOf = [](const std::string& sessionId) {
    return JSON::Deserialize<Networking::lobby::responses::LobbyGameStarted>(
               WithIds(
                   R"({"name":"LobbyGameStarted","value":{"new":[{}],"gameSession":{"Region":7,"GameSessionId":)" +
                   sessionId + "}}}"))
        ->gameSession->GetGameID();
  };
  EXPECT_EQ(gameOf(R"("sess/@7")"), GameID(WithIds("@7")));
  EXPECT_FALSE(gameOf("null"));
  EXPECT_FALSE(gameOf(R"("short")"));
  // The GUID stands first here and the text ends in "/sess", so there is no game id.
  EXPECT_FALSE(gameOf(R"("@7/sess")"));
}

TEST_F(MessagesTest, LocalizableTextsHaveShortAndLongForms) {
  // The short form is a string between dollar signs. It is read without them and written back in
  // the long form.
  EXPECT_EQ(Rewritten<LocalizableText>(R"("$a.b$")"), R"({"id":"a.b"})");
  // The string in "last" replaces the one in "id", although the member has another name, while the
  // "c" in the nested object is not taken.
  EXPECT_EQ(Rewritten<LocalizableText>(R"({"id":"a","more":{"id":"c"},"last":"b"})"), R"({"id":"b"})");
  EXPECT_EQ(Rewritten<LocalizableTextVariables>(R"({"id":"a","textVars":{"stringMap":{"x":"$y$"}}})"),
            R"({"textVars":{"stringMap":{"x":"y"}},"id":"a"})");
  // The names in the id are replaced by their variables: x becomes 4 and y becomes z, so "x y" is
  // shown as "4 z".
  EXPECT_EQ(
      JSON::Deserialize<LocalizableTextVariables>(R"({"id":"x y","textVars":{"varMap":{"x":4,"y":"z"}}})")
          ->DisplayText(),
      "4 z");
  // A date that a caller put among the variables travels as Unix milliseconds, as dates do everywhere.
  const LocalizableTextVariables dated("a", Tessel::utils::localization::TextVariables().WithObject(
                                                "when", runtime::DateTime(std::chrono::milliseconds(1500))));
  EXPECT_EQ(JSON::ToJSON(dated), R"({"textVars":{"varMap":{"when":1500}},"id":"a"})");

  // An object without a key is no text, and the message around it still arrives. Our own files must say.
  EXPECT_EQ(Rewritten<std::vector<LocalizableText>>(R"([{"more":{"id":"a"}},"next",{"id":null}])"),
            R"([{"id":"next"}])");
  // The empty text is left out, the short title is written in its long form, and "blocking", which
  // the input did not give, appears with its default.
  EXPECT_EQ(Rewritten<Networking::eventtriggers::clientactions::ShowPopup>(
                R"({"name":"ShowPopup","value":{"text":{},"title":"t","modal":true}})"),
            R"({"name":"ShowPopup","value":{"title":{"id":"t"},"blocking":false,"modal":true}})");
  EXPECT_THROW(runtime::ReadContent<std::vector<LocalizableText>>("texts.json", "[{}]"), runtime::JsonError);
  EXPECT_EQ(Rewritten<LocalizableText>("5"), "null");
  // This type is stricter than LocalizableText: the extra member "other" is enough to turn the
  // whole text into null.
  for (const char* text :
       {"5", "{}", R"({"id":"a","textVars":null})", R"({"id":"a","other":1})", R"({"id":[]})"}) {
    EXPECT_EQ(Rewritten<LocalizableTextVariables>(text), "null") << text;
  }
}

TEST_F(MessagesTest, AnswersCarryTheRequestsGameAndCounter) {
  namespace Outgoing = outgoing::Outgoing;
  IntChoiceRequired request;
  request.gameID = GameID(WithIds("@1"));
  request.counter = 4;
  const EntityID entity(WithIds("@2"));
  const TargetResponses responses{std::make_shared<IntTargetResponse>(3)};

  // Each row holds an answer, the name it must have on the wire and the members expected between
  // gameID and counter. Without an entity, SelectionWithTargets leaves "selection" out while
  // SelectionWithTargetsAndActions writes it as null. The last row builds its message directly
  // instead of from the request and must give the same text as the row before.
  const std::tuple<Outgoing::Answer, std::string, std::string> cases[] = {
      {Outgoing::SelectionWithTargets(request, {}, responses), "SelectionWithTargets", ""},
      {Outgoing::SelectionWithTargets(request, entity, responses), "SelectionWithTargets",
       R"("selection":{"entityID":"@2","targetResponses":[{"amount":3,"name":"IntTargetResponse"}]},)"},
      {Outgoing::SelectionWithTargetsAndActions(request, {}, {}, {}), "SelectionWithTargetsAndActions",
       R"("selection":null,)"},
      {Outgoing::SelectionWithTargetsAndActions(request, entity, AbilityID(WithIds("@3")), {}),
       "SelectionWithTargetsAndActions", R"("selection":[["@2","@3"],[]],)"},
      {Outgoing::GameMulliganChoice(request, true), "GameMulliganChoice", R"("mulligan":true,)"},
      {Outgoing::MultipleSelectionWithTargets(request, {{entity, {entity}}}), "MultipleSelectionWithTargets",
       R"("selection":{"@2":["@2"]},)"},
      {Outgoing::CustomChoice(request, 2), "GameCustomChoice", R"("selection":2,)"},
      {std::make_shared<hfi::core::match::messages::outgoing::GameCustomChoice>(request.gameID, 2, 4),
       "GameCustomChoice", R"("selection":2,)"},
  };
  for (const auto& [answer, name, choice] : cases) {
    EXPECT_EQ(JSON::ToJSON(answer),
              WithIds(R"({"name":")" + name + R"(","value":{"gameID":"@1",)" + choice + R"("counter":4}})"));
  }
}

TEST_F(MessagesTest, EntityListResponsesCompareAsMultisets) {
  const EntityID first = EntityID::New();
  const EntityID second = EntityID::New();
  const EntityListTargetResponse response({first, first, second});
  const EntityListTargetResponse shuffled({second, first, first});
  EXPECT_TRUE(response == shuffled);
  // Equal responses must hash alike, so the hash may not depend on the order of the ids.
  EXPECT_EQ(response.Hash(), shuffled.Hash());
  // Both lists have three entries and the same two distinct ids. Just the counts differ, so
  // comparing lengths and membership would not be enough.
  EXPECT_FALSE(response == EntityListTargetResponse({first, second, second}));
}

TEST_F(MessagesTest, NotificationMessagesConsumeTheirNotification) {
  ProductsFulfilled message;
  // Without a notification there is nothing to consume, and the call throws instead of passing
  // silently.
  EXPECT_THROW(message.Consume(), InvalidOperationException);
  message.notification = std::make_shared<GameNotification>(runtime::Guid(), "", "", message.BehaviorType);
  message.Consume();
  EXPECT_TRUE(message.notification->Consumed());
}

TEST_F(MessagesTest, ServerTimeIsANumberWithACalendar) {
  using hfi::core::kestServer::KestTime;
  const auto timer =
      JSON::Deserialize<hfi::core::timers::SerializableTimer>(R"({"lastModified":1612051200000})");
  const KestTime lastOfJanuary = timer->lastModified;
  // The timestamp is 31 January 2021. February has no 31st day, so adding a month stops at the
  // 28th, while adding 31 days runs on to 3 March.
  EXPECT_EQ(lastOfJanuary.AddMonths(1).ToString(), "2021-02-28 00:00:00");
  EXPECT_EQ(lastOfJanuary.AddDays(31).Day(), 3);
  // The 1.9 is cut to 1 before the subtraction, giving 9. Subtracting first would give 8.1 and end
  // at 8.
  EXPECT_EQ((KestTime(10) - KestTime::Duration(1.9)).Timestamp(), 9);
  EXPECT_EQ(KestTime::MinValue().Year(), 1);
  EXPECT_THROW(KestTime::MaxValue().AddHours(1), OutOfRangeException);
  EXPECT_THAT(timer->ToString(), testing::EndsWith("Events: null"));
}

}  // namespace
