/*
 * Checks how a game's schedule is drawn, how finished events are grouped, and how a game in
 * progress survives being saved, damaged and loaded again. The draws are judged by rules and not
 * by fixed results, because the schedule is random. Tests of the save file start with StartGame(),
 * which writes a complete file; they then change its JSON, load it again and look at the data
 * controller that the fixture finds in the scene.
 */
#include <set>

#include "storage/settings/lodge_prefs.h"
#include "zephyr/table_test.h"

namespace {

using namespace zephyr;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class Schedule : public TableTest {
 protected:
  // The leaders number as many as playerCount, and the schedule is drawn before the save, so that
  // the file describes a complete game for three.
  static void StartGame() {
    Data().playerCount = 3;
    Data().leaders = {ZephyrLeaders::Vane, ZephyrLeaders::Quill, ZephyrLeaders::Pell};
    Data().Schedule().GenerateSchedule(3, false);
    Data().PersistGameInProgress();
  }

  // The file is replaced before the scene opens again, so that the new scene meets the changed
  // one.
  void Reload(const runtime::JsonValue& file) {
    runtime::ReplaceFile(SaveFile(), file.dump());
    Enter();
  }
};

// Collects the missions of round 2, then those of round 3, asking for instance 0, 1 and so on
// until there is none. The order matters to ExpectSound, which compares them by position.
std::vector<const MissionDefinition*> MissionsOf(const ScheduleController& schedule) {
  std::vector<const MissionDefinition*> missions;
  for (const int round : {2, 3}) {
    for (int instance = 0; const auto* mission = schedule.GetMissionDefinition(round, instance); ++instance) {
      EXPECT_TRUE(mission->Covers(round));
      missions.push_back(mission);
    }
  }
  return missions;
}

// Checks one drawn schedule against the rules that hold for each draw. An ASSERT here leaves only
// this function, so the caller goes on to its next game.
void ExpectSound(const ScheduleController& schedule, ZephyrExpansionLevel level, int players, bool coffer) {
  const auto& subcommittees = schedule.GetSubcommitteeDefinitions();
  // The set drops repeats, so three players need four different subcommittees. Passing this also
  // guarantees that the indices 0 to 2 below exist.
  ASSERT_EQ(std::ssize(std::set(subcommittees.begin(), subcommittees.end())), players + 1);
  for (int type = 0; type < 3; ++type) {
    EXPECT_EQ(subcommittees[type]->subcommitteeType, type);
  }

  const auto missions = MissionsOf(schedule);
  ASSERT_EQ(missions.size(), 3U);
  // Missions are told apart by beatId, not by address, so two entries with the same beat would
  // count as one.
  EXPECT_EQ(std::set({missions[0]->beatId, missions[1]->beatId, missions[2]->beatId}).size(), 3U);
  EXPECT_NE(missions[1]->missionType, missions[2]->missionType);

  std::set<int> events;
  for (int round = 4; round <= 7; ++round) {
    const EventDefinition& event = *schedule.GetEventDefinition(round, 0);
    // With the coffer, events marked NoCOFFEROnly are barred; without it, those marked COFFEROnly
    // are.
    EXPECT_TRUE(event.Covers(round) && HasFlag(level, event.needs) &&
                !(coffer ? event.NoCOFFEROnly : event.COFFEROnly));
    events.insert(event.beatId);
  }
  // Rounds 4 to 7 give four events, so a smaller set means that a beat was drawn twice.
  EXPECT_EQ(events.size(), 4U);

  EXPECT_THAT(schedule.MidAuctionRound(), testing::AnyOf(5, 6));
  EXPECT_TRUE(schedule.MidAuction()->Covers(schedule.MidAuctionRound()));
  EXPECT_NE(schedule.MidAuction()->beatId, schedule.LateAuction()->beatId);
  // A set is sorted, so this accepts the late auction and the sale in either order, but not both
  // in one round, which would leave a single element.
  EXPECT_THAT(std::set({schedule.LateAuctionRound(), schedule.SaleRound()}), ElementsAre(8, 9));
}

TEST_F(Schedule, EveryDrawKeepsTheRules) {
  int games = 0;
  int lateSecondMissions = 0;
  for (const ZephyrExpansionLevel level : kPlayableLevels) {
    // One controller draws all the games of a level, so anything left over from the previous draw
    // would show up in the next.
    ScheduleController schedule(SchedulePools::Get(), level);
    for (int game = 0; game < 100; ++game, ++games) {
      // Four games in a row cover each combination: 3 and 4 players with the coffer, then 3 and 4
      // without it.
      const int players = 3 + game % 2;
      const bool coffer = game % 4 < 2;
      schedule.GenerateSchedule(players, coffer);
      ExpectSound(schedule, level, players, coffer);
      lateSecondMissions += schedule.GetMissionDefinition(3, 1) ? 1 : 0;
    }
  }
  // A second mission in round 3 is expected in 30 of 100 games, and 24 to 36 are accepted, as the
  // draw is random.
  EXPECT_NEAR(lateSecondMissions, 0.3 * games, 0.06 * games);
}

TEST_F(Schedule, PoolsThatCouldRunDryAreRefused) {
  // Spoils a fresh copy of the pools each time, so the cases don't affect one another. The lambdas
  // passed in must capture nothing, or they would not convert to the function pointer.
  const auto expectRefused = [](void (*spoil)(SchedulePools&), const char* message) {
    SchedulePools pools = SchedulePools::Get();
    spoil(pools);
    EXPECT_THAT([&] { pools.Check(ContentCheck("schedule.json")); },
                testing::ThrowsMessage<runtime::JsonError>(HasSubstr(message)));
  };
  expectRefused([](SchedulePools& pools) { pools.events.resize(4); },
                "schedule.json: events (Base): Too few");
  expectRefused([](SchedulePools& pools) { pools.missions.resize(4); },
                "missions (Base): Too few can be drawn for round 3");
  expectRefused([](SchedulePools& pools) { pools.subcommittees.resize(6); }, "There is none of type 2");
  expectRefused([](SchedulePools& pools) { pools.auctions.push_back(pools.auctions[0]); },
                "Beat 1.0 is used twice");
}

TEST_F(Schedule, OnlyTheSameResultOfTheSameEventIsShared) {
  ScheduleController& schedule = Data().Schedule();
  // Leaving out the faction passes -1, which the expectation below treats as fitting a result that
  // names one.
  const auto choose = [&](const char* event, int player, int mission, int faction = -1) {
    schedule.AddEventCompletion(
        {.name = event, .round = 6, .player = player, .missionId = mission, .factionId = faction});
  };
  choose("first", 0, 5);
  choose("first", 1, 5);
  choose("first", 2, 0);
  choose("first", 3, 0);
  // Condensing after each event means that the second call also meets the first event's condensed
  // results, which have to stay as they are.
  schedule.CondenseEventCompletions();
  choose("second", 0, 3, 2);
  choose("second", 1, 3, 1);
  choose("second", 2, 3);
  choose("second", 3, 5);
  schedule.CondenseEventCompletions();

  std::vector<std::vector<int>> players;
  // Each row starts with the player who holds the result, followed by those who share it.
  for (int instance = 0; const auto result = schedule.GetEventCompletion(6, instance); ++instance) {
    players.push_back({result->player});
    std::ranges::copy(result->additionalPlayers, std::back_inserter(players.back()));
  }
  // In "first", players 0 and 1 share mission 5, while 2 and 3 with mission 0 stay apart. In
  // "second", player 2 without a faction joins player 0, and player 1 stays alone with another
  // faction. Player 3's mission 5 does not join the one from "first".
  EXPECT_EQ(players, (std::vector<std::vector<int>>{{0, 1}, {2}, {3}, {0, 2}, {1}, {3}}));
}

TEST_F(Schedule, AResumedGameIsTheSameGameUntilItIsDeleted) {
  StartGame();
  Data().currentRound = 5;
  Data().activeReminder = "zephyr.event.reminder.marketopening";
  Data().Schedule().JoinSubcommittee(2);
  Data().Schedule().AddEventCompletion(
      {.name = "e", .round = 7, .player = 1, .additionalPlayers = {2}, .missionId = 5});
  Data().PersistGameInProgress();
  const runtime::JsonValue before = Saved();

  Enter();
  Data().PrepareResumeGameInProgress();
  // The model is dropped before saving again, so the equality below cannot rest on one that is
  // still held.
  Data().model.reset();
  Data().PersistGameInProgress();
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Data().GameModePromptFlavor(), "Scout");

  Data().DeleteGameInProgressFromDisk();
  EXPECT_FALSE(Data().CanResume());
  EXPECT_EQ(Data().currentRound, 0);
  EXPECT_THAT(Data().Schedule().GetSubcommitteeDefinitions(), IsEmpty());
}

TEST_F(Schedule, UnknownBeatsAreSkippedAndTheRestKeepTheirRounds) {
  StartGame();
  // Kept from before the reload and compared by address later, which relies on the definitions
  // outliving the scene.
  const EventDefinition* last = Data().Schedule().GetEventDefinition(7, 0);
  runtime::JsonValue file = Saved();
  // The first event goes bad while the one in round 7 stays good; it must not slide forward to
  // fill the gap.
  file["schedule"]["midAuction"] = file["schedule"]["events"][0] = 999;
  file["schedule"]["missionRounds"] = file["subcommitteeJoined"] = runtime::JsonValue::array();

  // The first pass loads the damaged file, the second the file that the first pass saved, so the
  // repaired form with -1 and 0 has to load as well.
  for (int resumes = 0; resumes < 2; ++resumes) {
    Reload(file);
    Data().PrepareResumeGameInProgress();
    EXPECT_EQ(Data().Schedule().GetEventDefinition(7, 0), last);
    EXPECT_TRUE(Data().Schedule().IsSubcommitteeVacant(3));
    Data().PersistGameInProgress();
    file = Saved();
    EXPECT_EQ(file["schedule"]["midAuction"], -1);
    EXPECT_EQ(file["schedule"]["midAuctionRound"], 0);
  }
}

TEST_F(Schedule, AFileThatTheScreensCouldNotShowIsNoSavedGame) {
  StartGame();
  const runtime::JsonValue whole = Saved();
  for (const char* damage :
       {R"({"playerCount": 9})", R"({"leaders": [1, 2]})", R"({"leaders": [1, 2, 99]})",
        R"({"currentRound": -1})", R"({"eventCompletions": [{"player": 3, "missionId": 0}]})",
        R"({"deck": "none"})"}) {
    runtime::JsonValue file = whole;
    // Replaces only the named top-level key of a whole file, so each case has a single fault. With
    // three players the valid indices are 0 to 2, which is why player 3 is refused.
    file.update(runtime::ParseJson(damage));
    runtime::ReplaceFile(SaveFile(), file.dump());
    Data().LoadGameInProgress();
    EXPECT_FALSE(Data().CanResume()) << damage;
    EXPECT_THAT(log.Lines().back(), HasSubstr("Error during deserialize:"));
  }
}

TEST_F(Schedule, AStoredDifficultyIsBroughtIntoRange) {
  for (const auto& [stored, difficulty] : {std::pair{17, 3}, {-5, 0}, {2, 2}}) {
    // The preference is stored before the scene opens, and the difficulty is read after it: 17
    // becomes 3, -5 becomes 0 and 2 stays.
    LodgePrefs().ZephyrDifficulty.Set(stored);
    Enter();
    EXPECT_EQ(Data().difficulty, difficulty) << stored;
  }
}

}  // namespace
