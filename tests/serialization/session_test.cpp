/*
 * Runs a SessionProvider against a scripted peer and checks what its listeners hear. Frames given
 * to the peer wait in its queue until RunFrames lets the provider take them out and dispatch them,
 * so a test first scripts the traffic and then advances. The end of the session is dispatched as
 * an event too, and the tests pin its place after the messages. The later tests build on the same
 * path with awaits that write a request and listen for the response.
 */
#include "foundation/commands/command_executor.h"
#include "serialization/messages/lobby.h"
#include "serialization/messages/service.h"
#include "serialization/scripted_session.h"
#include "serialization/serialization_test.h"
#include "serialization/session/write_and_await.h"

namespace {

using namespace hfi::core::kestServer;
using namespace hfi::core::session;
using namespace Networking::service;
using testing::ElementsAre;
using testing::IsEmpty;

class SessionTest : public SerializationTest {
 protected:
  SessionTest() {
    // Messages and the disconnect go into one list, so a test can check their order against each
    // other.
    provider.AddListener<AckMsg>(&listener, [this](AckMsg& message) { heard.push_back(*message.counter); });
    provider.AddListener<SessionProvider::Disconnected>(&listener, [this] { heard.push_back("end"); });
    provider.Initialize(peer);
  }

  std::shared_ptr<ScriptedSession> peer = std::make_shared<ScriptedSession>();
  SessionProvider& provider = SpawnService<SessionProvider>();
  Object listener;
  std::vector<std::string> heard;
};

TEST_F(SessionTest, DispatchesTheGoodFramesInOrderAndThenOneDisconnect) {
  peer->Acknowledge(1);
  peer->Receive(R"({"name":"AckMsg","value":{"coun)");
  peer->Receive(R"({"name":"LobbyGameRemoved","value":{"gameID":"x"}})");
  // A reader that recursed once per bracket without a limit could run out of stack here. The frame
  // has to be refused like the other two broken ones.
  peer->Receive(std::string(100'000, '['));
  peer->Acknowledge(2);
  // The last frame arrives just as the provider finds the queue empty, and the session is over by
  // then. The provider has to look at the queue again before it reports the end, or "3" would be
  // lost.
  peer->CloseAfterLastFrame(R"({"name":"AckMsg","value":{"counter":3}})", DisconnectReasons::Timeout);
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("1", "2", "3", "end"));

  // Further frames must not repeat the disconnect, and the provider has let go of the session by
  // now.
  RunFrames(2);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_THROW(provider.Session(), InvalidOperationException);
  EXPECT_THROW(provider.WriteSimpleMessage("Ping"), InvalidOperationException);
}

TEST_F(SessionTest, AListenerCanSuspendTheQueueAndWhatItHoldsWhenTheSessionEndsIsDropped) {
  Object suspender;
  // Suspending during the dispatch of a message must hold back the next one, even though both are
  // already queued.
  provider.AddListener<AckMsg>(&suspender, [this] { provider.SuspendQueue(); });
  peer->Acknowledge(1);
  peer->Acknowledge(2);
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("1"));
  provider.ResumeQueue();
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("1", "2"));

  // Dispatching 2 suspended the queue again, so 3 is still held when the session ends. Resuming
  // afterwards must not bring it back.
  peer->Acknowledge(3);
  peer->Close(DisconnectReasons::Timeout);
  RunFrames();
  provider.ResumeQueue();
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("1", "2", "end"));
}

TEST_F(SessionTest, ASessionAttachedOnDisconnectStays) {
  const auto next = std::make_shared<ScriptedSession>();
  EXPECT_THROW(provider.Initialize(next), InvalidOperationException);
  // The new session is attached while the end of the old one is still being dispatched. If the
  // provider cleared its session after calling the listeners, it would drop the new one and the
  // write below would throw.
  provider.AddListener<SessionProvider::Disconnected>(&listener, [&] { provider.Initialize(next); });
  provider.Terminate(DisconnectReasons::Error);
  RunFrames();
  provider.WriteSimpleMessage("Ping");
  EXPECT_THAT(next->written, ElementsAre(R"({"name":"Ping","value":null})"));
}

TEST_F(SessionTest, CommandsRunBeforeListeners) {
  // Answers each message with a command that notes its run in the same list as the listener, so
  // the order of the entries shows which came first.
  struct Factory : IMessageToCommandFactory {
    struct Note : Command {
      explicit Note(std::vector<std::string>& heard) : heard(heard) {}
      Routine execute() override {
        heard.push_back("command");
        co_return;
      }
      std::vector<std::string>& heard;
    };

    explicit Factory(std::vector<std::string>& heard) : heard(heard) {}
    std::shared_ptr<Command> Create(const std::shared_ptr<WireObject>&) override { return Make<Note>(heard); }
    std::vector<std::string>& heard;
  };
  SpawnService<hfi::core::commands::CommandExecutor>();
  provider.SetMessageFactory(std::make_shared<Factory>(heard));
  peer->Acknowledge(1);
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("command", "1"));
}

TEST_F(SessionTest, AwaitingSkipsFilteredAnswersAndOutlastsALaterDisconnect) {
  // The filter accepts just the counter "2", so the first acknowledgement passes by and the await
  // goes on.
  const auto await = Make<WriteToSessionAndAwaitResponse<AckMsg>>(
      provider, std::make_shared<Networking::lobby::GetLobbyGames>(),
      [](const AckMsg& message) { return message.counter == "2"; });
  Start(await);
  EXPECT_THAT(peer->written, ElementsAre(R"({"name":"GetLobbyGames","value":{}})"));
  peer->Acknowledge(1);
  RunFrames(2);
  EXPECT_FALSE(await->Completed());

  // The answer and the end are both waiting before the next frame runs. The answer is dispatched
  // first, so the await must succeed and the disconnect after it must not turn that into an error.
  peer->Acknowledge(2);
  peer->Close(DisconnectReasons::Timeout);
  ASSERT_TRUE(RunUntil([&] { return await->Completed(); }));
  EXPECT_TRUE(await->Status().Succeeded());
  EXPECT_EQ(await->Response()->counter, "2");
}

TEST_F(SessionTest, AwaitingEndsWithTheSession) {
  const auto single = Make<WriteToSessionAndAwaitResponse<PongMsg>>(provider, std::make_shared<PingMsg>());
  // With a second type for refusals, a lost session is still reported as Error, which is distinct
  // from the Failure that a refusal gives.
  const auto either =
      Make<WriteToSessionAndAwaitResponse<PongMsg, JoinGameError>>(provider, std::make_shared<PingMsg>());
  Start(single);
  Start(either);
  peer->Close(DisconnectReasons::Timeout);
  ASSERT_TRUE(RunUntil([&] { return single->Completed() && either->Completed(); }));
  EXPECT_EQ(single->Status().Code, -1);
  EXPECT_EQ(runtime::MessageOf(single->Status().Exception), "Disconnected. Reason: Timeout");
  EXPECT_EQ(either->ResponseResult(), SessionResponseResult::Error);
}

TEST_F(SessionTest, AnOfflineAnswerIsACopyAndCompletesTheFirstStep) {
  const auto refusal = std::make_shared<JoinGameError>();
  refusal->error = "full";
  // With the last argument set, the message passed in serves as the answer itself and nothing is
  // sent to the peer.
  const auto await =
      Make<WriteToSessionAndAwaitResponse<PongMsg, JoinGameError>>(provider, refusal, nullptr, nullptr, true);
  Start(await);
  // No frame has run since Start, so the answer must have been handled within it.
  ASSERT_TRUE(await->Completed());
  EXPECT_EQ(await->ResponseResult(), SessionResponseResult::Failure);
  // The response must be a separate object, so changing one does not alter the other.
  EXPECT_NE(await->FailureResponse(), refusal);
  EXPECT_EQ(await->FailureResponse()->error, "full");
  EXPECT_THAT(peer->written, IsEmpty());
}

TEST_F(SessionTest, StoppedAndFailedAwaitsStopListening) {
  const auto stopped = Make<WriteToSessionAndAwaitResponse<PongMsg>>(provider, std::make_shared<PingMsg>());
  Start(stopped).Stop();
  peer->Close(DisconnectReasons::Error);
  const auto unsent = Make<WriteToSessionAndAwaitResponse<PongMsg>>(provider, std::make_shared<PingMsg>());
  // The peer is already closed, so the write fails and the await ends with a logged error.
  Start(unsent);
  EXPECT_FALSE(log.TakeErrors().empty());

  // Neither await may still be listening. The message then finds no taker, and the log line about
  // dropping it is the proof.
  provider.DispatchOfflineMessage(std::make_shared<PongMsg>(), false);
  EXPECT_TRUE(log.Contains("Dropping unhandled event: Networking.service.PongMsg"));
}

TEST_F(SessionTest, LogoutReportsWithAndWithoutASession) {
  std::vector<std::string> sessions;
  Static<LogoutAnalytics>().log = [&](const std::string& name, JsonValue values) {
    EXPECT_EQ(name, "AccountLogout");
    sessions.push_back(values["session_id"]);
  };
  provider.Logout();
  EXPECT_EQ(peer->ended, DisconnectReasons::Logout);
  // Lets the provider notice the closed peer and release it, so that the second logout runs
  // without a session.
  RunFrames();
  provider.Logout();
  // "v9" is the text the scripted peer returns as its version. Without a session the report is
  // still made, with an empty id.
  EXPECT_THAT(sessions, ElementsAre("v9", ""));
}

}  // namespace
