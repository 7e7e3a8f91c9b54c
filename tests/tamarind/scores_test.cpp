/*
 * Checks how scores are kept and worked out. The ScoreLog tests fill rows through the score
 * controller, persist them and read the JSON file back, or hand made-up rows to the functions that
 * rank, order and sum up games. The ScoreNumbers tests need no running app state: they pass plain
 * values to the aces total, the score parser and the save name check. What a test reads from the
 * file is there only after PersistGameInProgress, so that call comes before the reads.
 */
#include "companions/tamarind/flows/flows.h"
#include "companions/tamarind/prompts/landing_behaviours.h"
#include "companions/tamarind/prompts/score_behaviours.h"
#include "companions/tamarind/scoring/categories.h"
#include "companions/tamarind/scoring/score_sheet.h"
#include "tamarind/tamarind_test.h"

namespace {

using namespace tamarind;
using testing::ElementsAre;

// The constructor enters the companion for the first launch only; a test that calls Relaunch has
// to call EnterQuietly again.
class ScoreLog : public TamarindTest {
 protected:
  ScoreLog() { EnterQuietly(); }

  static PlayerScore Row(std::string name, int total, bool winner = false) {
    return {.playerName = std::move(name), .totalScore = total, .winner = winner};
  }
};

TEST_F(ScoreLog, FilesAGameUnderEachNamedPlayerAndOnceInTheList) {
  TMDScoreDataController& scores = Scores();
  scores.AddPlayer("A");
  scores.AddPlayer("B");
  // Names are told apart by case, and the second "A" adds nobody, which leaves three players: "A",
  // "B" and "a".
  scores.AddPlayer("a");
  scores.AddPlayer("A");
  scores.StartNewGame(3);
  // The third row keeps its default name, which belongs to no added player, so the game is filed
  // under "A" and "B" alone.
  EXPECT_EQ(scores.PlayerScores()[2].playerName, "Player 3");
  scores.PlayerScores()[0].playerName = "A";
  scores.PlayerScores()[1].playerName = "B";
  ApplyCategory(scores.PlayerScores()[0], TMDScoringCategories::Horseshoes, {-3});
  ApplyCategory(scores.PlayerScores()[0], TMDScoringCategories::Aces, {36});
  scores.AddStandaloneGame();
  // Filing the game ended it, so this write leaves no "gameInProgress" entry behind.
  scores.PersistGameInProgress();

  const runtime::JsonValue file = Read(ScoreFile());
  EXPECT_EQ(file.at("players").size(), 3U);
  EXPECT_FALSE(file.contains("gameInProgress"));
  const runtime::JsonValue row = file.at("players").at(0).at("games").at(0).at("playerScores").at(0);
  EXPECT_EQ(row.at("horseshoes"), -3);
  EXPECT_EQ(row.at("aces"), 36);
  // The total follows from the categories applied: -3 + 36 = 33.
  EXPECT_EQ(row.at("totalScore"), 33);
  EXPECT_EQ(file.at("players").at(1).at("games").size(), 1U);
  // "A" and "B" both hold the game, yet the full list counts it once.
  EXPECT_EQ(scores.GetAllGames().size(), 1U);
}

// Typed-in extremes stop at the largest number that a row holds, rather than wrapping round to a loss.
TEST_F(ScoreLog, TotalsStopAtWhatARowHolds) {
  PlayerScore row;
  // The two partners would add up to 5 more than a row can hold, so their sum stops at the limit.
  ApplyCategory(row, TMDScoringCategories::Partners, {INT32_MAX, 5});
  EXPECT_EQ(row.partnerTotal, INT32_MAX);
  ApplyCategory(row, TMDScoringCategories::Buildings, {INT32_MAX});
  EXPECT_EQ(row.totalScore, INT32_MAX);
  // Applying a category again replaces its earlier value instead of adding to it. Once both are
  // replaced, two lowest numbers are summed and the total stops at the lower limit.
  ApplyCategory(row, TMDScoringCategories::Partners, {INT32_MIN, -5});
  ApplyCategory(row, TMDScoringCategories::Buildings, {INT32_MIN});
  EXPECT_EQ(row.totalScore, INT32_MIN);
}

TEST_F(ScoreLog, KeepsAStandaloneGameInProgressAcrossACampaignChapter) {
  TMDScoreDataController& scores = Scores();
  scores.StartNewGame(2);
  ApplyCategory(scores.PlayerScores()[1], TMDScoringCategories::Buildings, {12});
  const runtime::Guid game = scores.GameID();
  scores.PersistGameInProgress();
  // The game has to be persisted first, since this clears the current one and the resume below
  // relies on what was stored.
  scores.ResetCurrentProgress();

  scores.AddPlayer("Trail");
  scores.StartNewCampaignGame("Trail");
  scores.AddCampaignGame(runtime::Guid::NewGuid(), 2);
  // This second write files the chapter under "Trail" and must carry the waiting standalone game
  // along, not overwrite it.
  scores.PersistGameInProgress();

  ASSERT_TRUE(scores.GameInProgressExists());
  scores.PrepareResumeGameInProgress();
  EXPECT_EQ(scores.GameID(), game);
  EXPECT_EQ(scores.PlayerScores().at(1).buildings, 12);
  EXPECT_EQ(Read(ScoreFile()).at("players").at(0).at("games").at(0).at("chapter"), 2);
}

TEST_F(ScoreLog, KeepsAnUnreadableLogAsideAndStartsAnEmptyOne) {
  // The JSON breaks off in the middle of a value, so it cannot be parsed.
  Write(ScoreFile(), "{\"players\": [{\"playerName\": ");
  Relaunch();
  EnterQuietly();
  EXPECT_TRUE(Scores().GetAllPlayers().empty());
  // The copy put aside holds the same text as the broken log, so nothing in it is lost when a new
  // log is written.
  EXPECT_EQ(runtime::ReadFile(DataFile("scores/tamarind/scores.json.bad")),
            "{\"players\": [{\"playerName\": ");
  Scores().AddPlayer("New");
  Scores().PersistGameInProgress();
  EXPECT_EQ(Read(ScoreFile()).at("players").size(), 1U);
}

TEST_F(ScoreLog, RanksWinnersFirstAndSharesPlacesOnlyWhenBothKeysAgree) {
  const std::vector<PlayerScore> ranked =
      RankedRows({Row("a", 40), Row("b", 50), Row("c", 50, true), Row("d", 40)});
  std::vector<std::string> names;
  for (const PlayerScore& row : ranked)
    names.push_back(row.playerName);
  // "c" and "b" both have 50, and the winner mark puts "c" ahead. "a" and "d" agree on both keys
  // and stay in the order given.
  EXPECT_THAT(names, ElementsAre("c", "b", "a", "d"));
  // Places count from 0. "b" does not share place 0 with "c" despite the equal total, because only
  // one of them is a winner; "a" and "d" share place 2.
  EXPECT_THAT(Placements(ranked), ElementsAre(0, 1, 2, 2));
  EXPECT_THAT(Placements({Row("x", 30, true), Row("y", 30, true)}), ElementsAre(0, 0));
}

TEST_F(ScoreLog, SumsUpAPlayersGames) {
  // Each game holds the rows of everyone at the table; only the player's own counts for them.
  const auto game = [](PlayerScore row) {
    // Bo comes first, with a higher score and the win, so figures taken from the wrong row would
    // show. The row is passed by value: later changes to first or second count only in games built
    // after them.
    return TMDGameModel{.gameID = runtime::Guid::NewGuid(), .playerScores = {Row("Bo", 99, true), row}};
  };
  PlayerScore first = Row("Ann", 41, true);
  first.horseshoes = -2;
  first.firstPartner = 9;
  first.secondPartner = 4;
  PlayerScore second = Row("Ann", 42);
  const PlayerStatistics figures = StatisticsOf({.playerName = "Ann", .games = {game(first), game(second)}});
  EXPECT_EQ(figures.gamesPlayed, 2);
  EXPECT_EQ(figures.victories, 1);
  // (41 + 42) / 2 = 41.5 becomes 42. Below, (42 + 43) / 2 = 42.5 also becomes 42, so a half goes
  // to the even neighbour.
  EXPECT_EQ(figures.averageScore, 42);
  EXPECT_EQ(figures.perfectHorseshoeGames, 1);
  // The better single partner counts, 9, not the pair's 9 + 4 = 13.
  EXPECT_EQ(figures.highestSinglePartnerScore, 9);
  second.totalScore = 43;
  first.totalScore = 42;
  EXPECT_EQ(StatisticsOf({.playerName = "Ann", .games = {game(first), game(second)}}).averageScore, 42);
  // A player without games averages 0; there is nothing to divide by.
  EXPECT_EQ(StatisticsOf({.playerName = "Nobody"}).averageScore, 0);

  const std::vector<PlayerLogEntry> entries =
      PlayerLogEntries({{.playerName = "New"}, {.playerName = "Ann", .games = {game(first), game(second)}}});
  // Ann moves ahead of the player listed before her. Her top score is the higher of 42 and 43, and
  // Bo's 99 stays out of it.
  EXPECT_EQ(entries.front().name, "Ann");
  EXPECT_EQ(entries.front().topScore, 43);
  EXPECT_EQ(entries.back().topScore, 0);
}

TEST_F(ScoreLog, OrdersCompletedGamesStandaloneFirstThenByCampaignAndChapter) {
  const runtime::Guid campaign = runtime::Guid::NewGuid();
  const std::vector<TMDGameModel> ordered = OrderedGames(
      {{.campaignID = campaign, .chapter = 2}, {.campaignID = campaign, .chapter = 1}, {.chapter = 0}});
  // The games go in backwards. The one without a campaign has an empty identifier and comes out
  // first.
  EXPECT_TRUE(ordered[0].campaignID.IsEmpty());
  EXPECT_EQ(ordered[1].chapter, 1);
  EXPECT_EQ(ordered[2].chapter, 2);
}

// The columns are not scored apart from one another: a lone column of 7 gives 18, but four of them
// give 132, not 4 * 18 = 72.
TEST(ScoreNumbers, ScoreTheAcesGrid) {
  for (const auto& [counts, total] : {std::pair{std::vector{3, 3, 3, 0}, 36},
                                      {std::vector{7, 7, 7, 7}, 132},
                                      {std::vector{4, 2, 2, 2}, 36},
                                      {std::vector{7, 0, 0, 0}, 18},
                                      {std::vector{0, 0, 0, 0}, 0}}) {
    EXPECT_EQ(TMDAcesScorePromptBehaviour::TotalFor(counts), total);
  }
}

// Spaces around a number are allowed, but the rest must be a number in full. An empty text gives
// no value rather than 0, so a blank field can be told from a typed zero.
TEST(ScoreNumbers, ReadOnlyWholeThirtyTwoBitNumbers) {
  EXPECT_EQ(ParseScore(" 12 "), 12);
  EXPECT_EQ(ParseScore("-3"), -3);
  EXPECT_EQ(ParseScore(""), std::nullopt);
  EXPECT_EQ(ParseScore("4x"), std::nullopt);
  EXPECT_EQ(ParseScore("99999999999"), std::nullopt);
}

// The limit is 100 characters, which still passes, while 101 does not. A name counts as taken only
// when its case matches too, so "taken" is free beside "Taken".
TEST(ScoreNumbers, RefuseSaveNamesThatAreTakenTooLongOrLeadOutOfTheFolder) {
  for (const std::string& name : std::initializer_list<std::string>{
           "", "../x", "a/b", "a\\b", "old.save", "Taken", std::string(101, 'a'), std::string(300, 'a')}) {
    EXPECT_FALSE(IsValidSaveName(name, {"Taken"})) << name;
  }
  EXPECT_TRUE(IsValidSaveName("taken", {"Taken"}));
  EXPECT_TRUE(IsValidSaveName(std::string(100, 'a'), {"Taken"}));
}

}  // namespace
