/*
 * Drives the casual queue screen against the local services as Wren and checks what its label,
 * count and two buttons show. The fixture builds the screen and finds it, and Open shows it and
 * waits for the first status request. The tests then move Wren in or out of the queue, either
 * through AskGameService, which the screen learns of by its next look, or through the screen's own
 * methods. Counting the status requests tells these two ways apart.
 */
#include "lobby/queue/casual_game_select.h"
#include "lobby/screens/lobby_dialogs.h"
#include "online/games_test.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"

namespace {

using boardgames::menus::CasualGameSelect;

const std::string kStatus = "/prod/game/v1/getcasualqueuestatus";

/// Wren at the casual queue, which the local services keep.
class CasualQueueTest : public GamesTest {
 protected:
  CasualQueueTest() {
    Build([](theme::Box canvas) { lobby::BuildCasualQueue(canvas); });
    queue = Finder::FindOrThrow<CasualGameSelect>();
  }

  /// Shows the queue and waits for the first answer about it.
  void Open() {
    RunToEnd(queue->Show());
    // The count must reach exactly 1, so a test that opens the screen again has to call
    // ForgetRequests first, or this wait would not end.
    Await([this] { return StatusRequests() == 1; });
    RunFrames(4);
  }

  int StatusRequests() const { return static_cast<int>(services.Requests(kStatus).size()); }

  bool ShowsQueued() const {
    return queue->inQueueLabel->ActiveSelf() && queue->LeaveCasualQueueButton->sceneObject().ActiveSelf() &&
           queue->LeaveCasualQueueButton->IsInteractable() && !queue->JoinCasualQueueButton->IsInteractable();
  }

  bool ShowsNotQueued() const {
    return !queue->inQueueLabel->ActiveSelf() && !queue->LeaveCasualQueueButton->sceneObject().ActiveSelf() &&
           queue->JoinCasualQueueButton->IsInteractable();
  }

  std::string Count() const { return queue->queueSizeLabel->Text(); }

  Ref<CasualGameSelect> queue;
};

TEST_F(CasualQueueTest, AQueuedPlayerSeesItAtOnceAndLeavesWithoutWaitingForTheNextLook) {
  ASSERT_EQ(AskGameService(wren, "joincasualgame").status, 200);
  Open();
  EXPECT_TRUE(ShowsQueued());
  EXPECT_EQ(Count(), "1");

  const int looks = StatusRequests();
  queue->LeaveCasualQueue();
  Await([this] { return ShowsNotQueued(); });
  EXPECT_EQ(Count(), "0");
  // No look was made in between, so the count of 0 came with the leave itself.
  EXPECT_EQ(StatusRequests(), looks);

  queue->JoinCasualQueue();
  EXPECT_FALSE(queue->JoinCasualQueueButton->IsInteractable());
  Await([this] { return ShowsQueued(); });
  EXPECT_EQ(Count(), "1");
}

TEST_F(CasualQueueTest, AnAnswerThatSaysNothingLeavesTheScreenAndTheQueueIsAskedAgain) {
  // A record without both of its members says nothing either.
  const std::vector<services::Response> answers{
      {.status = 304}, {.body = "in the queue"}, {.body = "{}"}, {.body = R"({"queued_players": 5})"}};
  for (const services::Response& answer : answers) {
    SCOPED_TRACE(std::to_string(answer.status) + " " + answer.body);
    services.Recover();
    services.ForgetRequests();
    ASSERT_EQ(AskGameService(wren, "joincasualgame").status, 200);
    Open();
    ASSERT_TRUE(ShowsQueued());

    ASSERT_EQ(AskGameService(wren, "leavecasualqueue").status, 200);
    // Just the second look gets this answer. Wren has already left the queue by then, so a screen
    // that still shows her as queued has kept its old state, and the third look brings the true
    // one.
    services.Answer(kStatus, answer, 1);
    Await([this] { return StatusRequests() == 2; });
    RunFrames(4);
    EXPECT_TRUE(ShowsQueued());
    Await([this] { return StatusRequests() == 3; });
    Await([this] { return ShowsNotQueued(); });
    queue->Hide();
    RunSeconds(1);
  }
}

TEST_F(CasualQueueTest, HidingStopsTheLooksAfterTheOneUnderWayAndAFailedLookEndsThemUntilTheNextShowing) {
  Open();
  queue->Hide();
  RunSeconds(10);
  // One look from Open, and at most one more that was under way when the screen was hidden.
  EXPECT_LE(StatusRequests(), 2);

  services.Fail(kStatus, 503);
  services.ForgetRequests();
  RunToEnd(queue->Show());
  Await([this] { return StatusRequests() == 1; });
  RunSeconds(10);
  EXPECT_EQ(StatusRequests(), 1);
  EXPECT_FALSE(queue->JoinCasualQueueButton->IsInteractable());
  EXPECT_FALSE(queue->LeaveCasualQueueButton->sceneObject().ActiveSelf());
}

}  // namespace
