/*
 * Exercises challenge scoring, its storage in preferences and its exchange with the progress
 * service by firing game events and reading back definitions, stored strings and posted requests.
 * ListedChallenges feeds the service a list chosen by the test. A win fired as GameFinished is
 * kept once SaveProgressEvent follows, so tests fire the wins, then the save, and look at the
 * result afterwards. ChallengeEngine holds the cases about local state, while OnlineChallenges
 * first switches the engine to wren's account and then waits for posts, since syncing finishes
 * some frames after it is asked for.
 */
#include "online/challenges/challenges.h"

#include "content/analytics/analytics_manager.h"
#include "online/challenges/game_challenges.h"
#include "online/games/match_hooks.h"
#include "online/games_test.h"
#include "online/screens/standings.h"
#include "runtime/animation/animator.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/templates.h"

namespace {

using namespace qiv::challenges;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

constexpr const char* kIcon = "art/titles/willow/icon";
const std::string kProgress = "/prod/challenge/v1/progress";

class ListedChallenges : public Challenges {
 public:
  // The list comes as a function rather than a value, so each call of Queue can build new
  // definitions. Progress seen after a restart must then have come from storage, not from objects
  // shared with the previous service.
  explicit ListedChallenges(std::function<ChallengeList()> list) : list(std::move(list)) {}

 private:
  ChallengeList Queue() const override { return list(); }
  // The IDs 7 and 8 are what a ComplexChallenge names as its second argument, and they are also
  // the keys in the stored event record. The first watcher needs two exchanges within one match;
  // the second needs a match that ends without a redraw.
  ComplexEvents InitialComplexEvents() const override {
    return {std::make_shared<NEventsInOneGameEvent<YouExchangedPetal>>(7, 2),
            std::make_shared<MatchEndedWithoutEvent<RedrawStarted>>(8)};
  }

  std::function<ChallengeList()> list;
};

ChallengePtr Wins(int id, int amount) {
  return std::make_shared<WinAGame>(id, "Wins " + std::to_string(id), kIcon, amount);
}

// Saves once after the whole batch, so WinAndSave(2) adds two wins with a single
// SaveProgressEvent.
void WinAndSave(int games = 1) {
  for (int game = 0; game < games; ++game) {
    GameFinished(true, 0).Fire();
  }
  SaveProgressEvent().Fire();
}

// The transform calls the member pointer through std::invoke, which also dereferences the shared
// pointers in the list, so one helper serves any int getter of a definition.
std::vector<int> Each(const ChallengeList& list, int (ChallengeDefinition::*value)() const) {
  std::vector<int> values;
  std::ranges::transform(list, std::back_inserter(values), value);
  return values;
}

class ChallengeEngine : public RuntimeTest {
 protected:
  void Use(std::function<ChallengeList()> list) { engine = SpawnService<ListedChallenges>(std::move(list)); }
  std::vector<int> Progress() const { return Each(engine->Definitions(), &ChallengeDefinition::Progress); }

  Ref<Challenges> engine;
};

TEST(ChallengeRules, MergingKeepsOwnGainsAndAddsThoseOfOthers) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The gain since the last sync is added to the server's count: own 5, synced 3 and server 4 give
  // 4 + (5 - 3) = 6. The third row shows that the result does not fall below the own count, as 3 +
  // 0 would. In the last row 5 more on top of the largest int must stop there instead of
  // overflowing.
  for (const auto& [own, synced, server, merged] :
       {std::array{5, 3, 4, 6}, {2, 2, 7, 7}, {5, 5, 3, 5}, {5, 0, kMost, kMost}}) {
    const ChallengePtr challenge = Wins(1, 9);
    challenge->Load(own, 0, synced);
    EXPECT_EQ(challenge->MergedProgress(server), merged);
  }
}

TEST_F(ChallengeEngine, EachKindScoresItsOwnEvents) {
  // Takes the challenge as an rvalue so that a temporary can be scored in one expression. It reads
  // TurnProgress, the gain before any save.
  const auto score = [](ChallengeDefinition&& challenge, const ChallengeEvent& event) {
    challenge.Process(event);
    return challenge.TurnProgress;
  };
  // The limit is inclusive: 50 points score and 49 do not.
  EXPECT_EQ(score(WinWithXOrMorePoints(1, "", "", 50, 1), GameFinished(true, 50)), 2);
  EXPECT_EQ(score(WinWithXOrMorePoints(1, "", "", 50, 1), GameFinished(true, 49)), 0);
  EXPECT_EQ(score(WinAGame(1, "", "", 1), GameFinished(false, 99)), 0);
  EXPECT_EQ(score(WinCampaignGame(1, "", "", 1, "A"), CampaignGameFinishedEvent(true, "A")), 2);
  EXPECT_EQ(score(WinCampaignGame(1, "", "", 1, "A"), CampaignGameFinishedEvent(true, "B")), 0);
  GeneralEvent trade("Trade", AccountID::New());
  EXPECT_EQ(score(GeneralChallenge(1, "", "", "Trade", 1), trade), 0);
  // The event's name alone is not enough: the same trade scores 0 until playerGained is set.
  trade.playerGained = true;
  EXPECT_EQ(score(GeneralChallenge(1, "", "", "Trade", 1), trade), 1);
}

TEST_F(ChallengeEngine, ThreeAreActiveAndOneOfThemSpecial) {
  Use([] {
    ChallengeList list{Wins(1, 1), Wins(2, 1), Wins(3, 1), Wins(4, 1), Wins(5, 1), Wins(6, 1)};
    list[0]->TaggedAs({"Special"});
    list[1]->TaggedAs({"Special"});
    return list;
  });
  // Challenge 2 is passed over because 1 already fills the special place, so 3 and 4 take the
  // other two.
  EXPECT_THAT(Each(engine->ActiveChallenges(), &ChallengeDefinition::ChallengeID), ElementsAre(1, 3, 4));
  // The arguments are the progress to give and the first and last ID to give it to. Here
  // challenges 1 to 5 are completed but not yet checked, and three still stay active.
  engine->CheatChallengeProgress(9, 1, 5);
  EXPECT_THAT(engine->ActiveChallenges(), SizeIs(3));
  engine->CheatChallengeProgress(9, 6, 99);
  EXPECT_THAT(engine->ActiveChallenges(), IsEmpty()) << "Six unseen completions came from another device";
}

TEST_F(ChallengeEngine, OnlySavedProgressOfCountingMatchesStays) {
  Use([] { return ChallengeList{Wins(1, 2)}; });
  auto& sign = Spawn<ChallengeCompletedSubscriber>();
  sign.target = SceneObject::Create("Sign");
  RunFrames();
  // This win is never saved before MatchStarted begins a new match, so it must be dropped. Of the
  // three wins up to the first check, only the one saved between MatchStarted and the tutorial
  // counts, which gives 1.
  GameFinished(true, 0).Fire();
  engine->MatchStarted(GameID::New());
  WinAndSave();
  auto& match = SpawnService<IdleMatch>();
  match.type = hfi::core::match::MatchType::Tutorial;
  WinAndSave();
  EXPECT_THAT(Progress(), ElementsAre(1));

  // The solo win brings the count to 2 of 2. The sign still waits for TurnEnded, so saving alone
  // must not show it.
  match.type = hfi::core::match::MatchType::Solo;
  WinAndSave();
  EXPECT_FALSE(sign.target->ActiveSelf());
  TurnEnded().Fire();
  EXPECT_TRUE(sign.target->ActiveSelf());
}

TEST_F(ChallengeEngine, WatchersOfAMatchSurviveARestart) {
  const auto list = [] {
    return ChallengeList{std::make_shared<ComplexChallenge>(1, 7, "", "", 5),
                         std::make_shared<ComplexChallenge>(2, 8, "", "", 5)};
  };
  const GameID game = GameID::New();
  Use(list);
  engine->MatchStarted(game);
  YouExchangedPetal().Fire();
  RedrawStarted().Fire();
  SaveProgressEvent().Fire();
  // The record is the match's ID, then "$>$", then the watchers joined by "$,$", each as its ID,
  // "$:$" and its state. One of two exchanges leaves 2 - 1 = 1, and the redraw has already failed
  // watcher 8.
  EXPECT_EQ(runtime::Preferences::GetString(".ChallengeEventsV1", ""),
            game.ToString() + R"($>$7$:${"numberLeft":1}$,$8$:${"failed":true})");

  Restart();
  Use(list);
  // The same match ID is needed here for the stored watcher states to apply. The second exchange
  // then completes the pair for challenge 1, while challenge 2 stays at 0 although no redraw
  // happens after the restart.
  engine->MatchStarted(game);
  YouExchangedPetal().Fire();
  MatchEndedEvent().Fire();
  SaveProgressEvent().Fire();
  EXPECT_THAT(Progress(), ElementsAre(1, 0));
}

TEST_F(ChallengeEngine, TheAppsMatchesWithoutWatchersAreReadBackQuietly) {
  // Uses the Challenges class itself rather than ListedChallenges. Having no watchers, it stores a
  // record that ends right after the separator, and reading that empty tail must not be logged as
  // damage.
  auto& challenges = SpawnService<Challenges>();
  const GameID game = GameID::New();
  challenges.MatchStarted(game);
  SaveProgressEvent().Fire();
  EXPECT_EQ(runtime::Preferences::GetString(".ChallengeEventsV1", ""), game.ToString() + "$>$");
  challenges.LoadProgress();
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ChallengeEngine, AnonymousProgressGoesToTheFirstAccountOnly) {
  Use([] { return ChallengeList{Wins(1, 9)}; });
  const AccountID first = AccountID::New();
  const AccountID second = AccountID::New();
  engine->MatchStarted(GameID::New());
  WinAndSave(2);
  engine->SwitchAccount(first);
  EXPECT_THAT(Progress(), ElementsAre(2));
  // Keys begin with the account's ID, which is empty while nobody is signed in. The fallback "?"
  // tells a key that was emptied from one that is absent.
  EXPECT_EQ(runtime::Preferences::GetString(".ChallengeProgress", "?"), "");
  engine->SwitchAccount(second);
  // The second account starts from nothing, so one win gives 1 rather than 3. Its event record
  // stays empty because the match was started before any account was set.
  WinAndSave();
  EXPECT_THAT(Progress(), ElementsAre(1));
  EXPECT_EQ(runtime::Preferences::GetString(second.ToString() + ".ChallengeEventsV1", ""), "");
  engine->SwitchAccount(first);
  EXPECT_THAT(Progress(), ElementsAre(2));
}

TEST_F(ChallengeEngine, UnknownRecordsAreKeptAndDamagedOnesLogged) {
  // Challenge 9 is not in the list below. Its record must come back unchanged and ahead of the
  // record for challenge 1, so progress of a challenge this list lacks is not lost on saving.
  const std::string unknown =
      R"({"ChallengeID":9,"Progress":4,"LastCheckedProgress":3,"LastSyncedProgress":2})";
  runtime::Preferences::SetString(".ChallengeProgress", R"({"challenges":[)" + unknown + "]}");
  Use([] { return ChallengeList{Wins(1, 9)}; });
  WinAndSave();
  EXPECT_THAT(runtime::Preferences::GetString(".ChallengeProgress", ""),
              HasSubstr(unknown + R"(,{"ChallengeID":1,"Progress":1,)"));

  // Both stored strings are unreadable, and each must log one error. The progress already in
  // memory stays at 1 instead of being reset by the failed load.
  runtime::Preferences::SetString(".ChallengeProgress", "{");
  runtime::Preferences::SetString(".ChallengeEventsV1", "no match");
  engine->LoadProgress();
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  EXPECT_THAT(Progress(), ElementsAre(1));
}

TEST_F(ChallengeEngine, LevelsFollowTheCompletedChallengesAndChooseTheMatchObject) {
  Use([] { return ChallengeList{Wins(1, 1), Wins(2, 1), Wins(3, 1), Wins(4, 1)}; });
  auto& levels = SpawnService<LevelUtil>();
  EXPECT_FALSE(levels.GetCurrentLevel());
  // Each entry pairs a level with the completions it needs. With 2 completed, level 2 (from 1) is
  // reached, 2 - 1 = 1 counts within it and 3 - 1 = 2 are required for the next. At the last level
  // nothing more is required, hence the 0.
  levels.Levels = {{1, 0}, {2, 1}, {3, 3}};
  for (const auto& [completed, index, within, required] :
       {std::array{0, 0, 0, 1}, {2, 1, 1, 2}, {4, 2, 1, 0}}) {
    engine->CheatChallengeProgress(1, 1, completed);
    // Completions are marked as checked before the level is read, so the table counts ones that
    // have been seen.
    engine->MarkAllProgressAsChecked();
    EXPECT_EQ(levels.GetCurrentLevelIndex(), index);
    EXPECT_EQ(levels.GetChallengesCompletedForLevel(), within);
    EXPECT_EQ(levels.GetChallengesRequiredAtCurrentLevel(), required);
  }
  // Required is 0 at the last level, so the fill cannot come from dividing by it; the bar is
  // simply full.
  EXPECT_EQ(LevelUpBarRenderer::ConvertToFillAmount(levels), 1);

  auto& match = SpawnService<IdleMatch>();
  auto& tray = Spawn<InstantiateByLevel>();
  tray.defaultTarget = SceneObject::Create("Plain");
  tray.targetList = {{3, SceneObject::Create("Gilded")}};
  // Goes through running, stopped and running again, so the object must be removed when the match
  // stops and made anew afterwards. Level 3 was reached above, which selects "Gilded" over the
  // default.
  for (const bool isRunning : {true, false, true}) {
    match.isRunning = isRunning;
    RunFrames(2);
    EXPECT_EQ(tray.Instantiated(), isRunning);
  }
  EXPECT_EQ(tray.Template->Name(), "Gilded");
}

/// Keeps the bodies of the events that it is given, as the form that carries them decodes.
class AnalyticsRecorder : public qiv::analytics::AnalyticsManager {
 public:
  void logAnalyticsMessage(std::shared_ptr<qiv::analytics::IAnalyticsMessage> message) override {
    const std::string sent = message->body(*this);
    std::string body;
    for (std::size_t at = 0; at < sent.size(); ++at) {
      // Undoes form encoding: "%7B" becomes the character 0x7B, an opening brace, and the two
      // digits are then skipped on top of the loop's own step. A percent sign needs two hex digits
      // after it, or std::stoi may throw.
      if (sent[at] == '%') {
        body += static_cast<char>(std::stoi(sent.substr(at + 1, 2), nullptr, 16));
        at += 2;
      } else {
        body += sent[at] == '+' ? ' ' : sent[at];
      }
    }
    bodies.push_back(body);
  }

  std::vector<std::string> bodies;
};

class OnlineChallenges : public GamesTest {
 protected:
  void Use(std::function<ChallengeList()> list) {
    engine = SpawnService<ListedChallenges>(std::move(list));
    engine->SwitchAccount(AccountID(wren.accountID));
  }
  // Reads the first definition, so it must not be called with an empty list.
  int Synced() const { return engine->Definitions()[0]->LastSyncedProgress(); }

  Ref<Challenges> engine;
};

TEST_F(OnlineChallenges, ProgressMadeDuringASyncIsSentWithTheNext) {
  Use([] { return ChallengeList{Wins(1, 9)}; });
  engine->TryToSyncProgressWithServer();
  // Two wins are ready for the second sync call, and the third comes while that sync is under way.
  // Synced must therefore stop at 2, leaving 3 - 2 = 1 for the next post.
  WinAndSave(2);
  engine->TryToSyncProgressWithServer();
  WinAndSave();
  Await([this] { return Synced() > 0; });
  EXPECT_EQ(Synced(), 2);
  engine->TryToSyncProgressWithServer();
  Await([this] { return Synced() == 3; });
  ASSERT_THAT(services.Requests(kProgress), SizeIs(2));
  // Posts carry the gain since the last sync, not the total. The service adds it up, so the read
  // below gives 2 + 1 = 3. A level of -1 means that none is selected.
  EXPECT_EQ(services.Requests(kProgress)[1].body,
            R"({"name":"SyncChallenges","value":{"progress":[{"key":1,"value":1}],"level":-1}})");
  EXPECT_EQ(Fetch({"GET", services.Url(kProgress + "?client=ldg"), wren.Headers()}).body,
            R"({"progress":[{"key":1,"value":3}],"level":-1})");
}

TEST_F(OnlineChallenges, WithoutProgressOnlyALevelThatTheServiceLacksIsSent) {
  Use([] { return ChallengeList{}; });
  engine->TryToSyncProgressWithServer();
  // A few frames give an unwanted post the time to show up before its absence is checked.
  RunFrames(3);
  EXPECT_THAT(services.Requests(kProgress), IsEmpty());

  Prefs().SetLastAccountInt("SelectedTray", 2);
  engine->TryToSyncProgressWithServer();
  Await([this] { return !services.Requests(kProgress).empty(); });
  EXPECT_EQ(services.Requests(kProgress).back().body,
            R"({"name":"SyncChallenges","value":{"progress":[],"level":2}})");
}

TEST_F(OnlineChallenges, AResetTellsTheServiceOfNoGainsOnlyWithAToken) {
  Use([] { return ChallengeList{Wins(1, 9), Wins(2, 9)}; });
  WinAndSave(2);
  Prefs().SetLastAccountInt("SelectedTray", 2);
  // The post names both challenges with a gain of 0 although two wins are saved, and the local
  // progress is left at 2.
  engine->CheatResetChallenges();
  Await([this] { return !services.Requests(kProgress).empty(); });
  EXPECT_EQ(
      services.Requests(kProgress)[0].body,
      R"({"name":"SyncChallenges","value":{"progress":[{"key":1,"value":0},{"key":2,"value":0}],"level":2}})");
  EXPECT_THAT(Each(engine->Definitions(), &ChallengeDefinition::Progress), ElementsAre(2, 2));

  // Without a token the reset must not reach the service, so the number of requests stays at 1.
  hfi::core::platform::providers::PlatformProvider::ClearToken();
  engine->CheatResetChallenges();
  RunFrames(3);
  EXPECT_THAT(services.Requests(kProgress), SizeIs(1));
}

TEST_F(OnlineChallenges, SigningInMergesTheKnownChallenges) {
  Use([] { return ChallengeList{Wins(1, 9)}; });
  // The canned answer is given once. Its entry 77 matches no listed challenge and must not keep
  // entry 1 from being merged.
  services.Answer(kProgress, {.body = R"({"progress":[{"key":77,"value":1},{"key":1,"value":4}],"level":2})"},
                  1);
  SignIn(wren);
  EXPECT_EQ(engine->Definitions()[0]->Progress(), 4);
}

TEST_F(OnlineChallenges, WhatTheServiceGainedElsewhereIsNotSentBackToIt) {
  const auto held = [this] {
    return nlohmann::json::parse(Fetch({"GET", services.Url(kProgress + "?client=ldg"), wren.Headers()}).body)
        .at("progress")
        .at(0)
        .at("value");
  };
  // Another device has won four games.
  Fetch({"POST", services.Url(kProgress + "?client=ldg"), wren.Headers(),
         R"({"name":"SyncChallenges","value":{"progress":[{"key":1,"value":4}],"level":-1}})"});
  Use([] { return ChallengeList{Wins(1, 9)}; });
  WinAndSave();

  SignIn(wren);
  // The service's 4 plus the own unsynced win make 5. Just that one win may be posted; sending the
  // merged total would raise the service to 4 + 5 = 9. Signing in again adds nothing, as 5 - 5
  // leaves no gain.
  EXPECT_EQ(engine->Definitions()[0]->Progress(), 5);
  Await([this] { return Synced() == 5; });
  EXPECT_EQ(held(), 5);
  SignIn(wren);
  EXPECT_EQ(engine->Definitions()[0]->Progress(), 5);
  EXPECT_EQ(held(), 5);
}

TEST_F(OnlineChallenges, ACampaignWinCountsInAnyMatch) {
  Use([] { return ChallengeList{std::make_shared<WinCampaignGame>(1, "", "", 1, "Ferry"), Wins(2, 1)}; });
  SpawnService<IdleMatch>().type = hfi::core::match::MatchType::Tutorial;
  EXPECT_FALSE(ChallengeUtil::HasCompletedChallenge("Ferry"));
  ChallengeUtil::MarkChallengeComplete("Ferry");
  EXPECT_TRUE(ChallengeUtil::HasCompletedChallenge("Ferry"));
  // No SaveProgressEvent is fired here: marking the campaign challenge as complete has to save and
  // sync by itself. A campaign win scores 2, even where the amount asked for is 1.
  Await([this] { return Synced() == 2; });
}

TEST_F(OnlineChallenges, TheLastChallengeDoneLeavesItsRowToTheCongratulations) {
  Use([] { return ChallengeList{Wins(1, 1)}; });
  SpawnService<LevelUtil>().Levels = {{1, 0, "Guest"}};
  WinAndSave();
  Build([](theme::Box canvas) { online::BuildChallengeDialog(canvas); });
  auto& dialog = Finder::FindOrThrow<GameChallengeDialogRenderer>();
  Start(Make<ShowAndUpdateChallengeDialog>(false));
  AwaitText("Done");
  EXPECT_TRUE(dialog.congratulations->ActiveSelf());
  // With a single challenge in the list nothing can take over the finished row, so it is hidden.
  EXPECT_FALSE(dialog.ChallengeRenderers.at(0)->sceneObject().ActiveSelf());
}

TEST_F(OnlineChallenges, TheDialogCountsUpSwapsRowsRaisesTheLevelAndFreesTheBoardOnceGone) {
  Use([] { return ChallengeList{Wins(1, 2), Wins(2, 5), Wins(3, 6), Wins(4, 1), Wins(5, 7)}; });
  SpawnService<LevelUtil>().Levels = {{1, 0, "Guest"}, {3, 1, "Host"}};
  // The wins reach the three active challenges, 1, 2 and 3. Challenge 4 is completed by the cheat,
  // so when challenge 1 is done its row has to go past 4 to challenge 5, which is still at 0/7.
  WinAndSave(3);
  engine->CheatChallengeProgress(1, 4, 4);
  Build([](theme::Box canvas) {
    canvas.Stack().Add<PlatformChallengeRenderer>().templates.entries = {
        {hfi::core::platformdependent::PlatformUtil::CurrentPlatform(),
         runtime::TemplateOf(online::BuildChallengeDialog)}};
  });
  auto& dialog = Finder::FindOrThrow<GameChallengeDialogRenderer>();
  auto& managers = SpawnService<GameManagers>();
  const Ref analytics = managers.sceneObject().AddComponent<AnalyticsRecorder>();
  managers.RegisterManager(*analytics);
  int selectable = 0;
  Static<online::MatchScene>().allowSelections = [&selectable] { ++selectable; };
  const RoutineHandle showing = Start(Make<ShowAndUpdateChallengeDialog>(true));
  AwaitText("1/2");
  EXPECT_TRUE(dialog.EndOfGame().IsEndOfGame());
  // Escape and Close both arrive while the rows are still counting up and must be ignored;
  // otherwise "Done" would not appear.
  Press(KeyCode::Escape);
  dialog.Close();

  AwaitText("Done");
  std::vector<std::string> rows;
  for (const auto& row : dialog.ChallengeRenderers) {
    rows.push_back(row->nameRenderer->VisibleText() + " " + row->progressRenderer->VisibleText());
  }
  EXPECT_THAT(rows, ElementsAre("Wins 5 0/7", "Wins 2 3/5", "Wins 3 3/6"));
  EXPECT_TRUE(Shown("Level 3: Host"));
  // Level 3 is the last one, so the bar is full and no longer moving.
  EXPECT_EQ(dialog.levelUpBar->XpBar->GetFloat("Progress"), 1);
  EXPECT_FALSE(dialog.levelUpBar->XpBar->GetBool("Progressing"));
  EXPECT_EQ(engine->GetLevel(), 3);
  EXPECT_THAT(
      analytics->bodies,
      ElementsAre(
          HasSubstr(R"("challenge_id":1,"challenge_name":"Wins 1","player_rank":3,"rank_progress":1)"),
          HasSubstr(R"("challenge_id":4,"challenge_name":"Wins 4","player_rank":3)")));
  // Progress is not cut off at the amount: challenge 1 asks for 2 wins, yet all 3 are synced.
  Await([this] { return Synced() == 3; });
  // Going from level 1 to 3 reports both steps, even though the list has no entry for level 2.
  for (const std::string event : {"level2", "level3"}) {
    Await([&] { return !services.Requests("/prod/scoreboard/v1/scores?product=&event=" + event).empty(); });
  }

  EXPECT_TRUE(showing.IsRunning());
  dialog.Close();
  RunFrames(2);
  // The routine ends before the dialog has gone. Selections on the board are given back later, and
  // exactly once, so a click cannot reach the board through the closing dialog.
  EXPECT_FALSE(showing.IsRunning());
  EXPECT_EQ(selectable, 0) << "The dialog is still on its way out";
  Await([&] { return selectable == 1; });
}

}  // namespace
