/*
 * Exercises the campaign's save files and the score log through the data controllers, with the
 * screen controller switched off. Most campaign tests write a JSON file, load it by name and then
 * call PrepareResumeGameInProgress, which puts the saved chapter into the controller's public
 * fields. Others change those fields and persist them, then read the file back to see what was
 * kept. The score log is one file for all campaigns, and a new campaign's gameID comes from the
 * games logged there.
 */
#include <gmock/gmock.h>

#include "crypts_test.h"

namespace crypts {
namespace {

using testing::ElementsAre;

class CryptsCampaign : public CryptsTest {
 protected:
  CryptsCampaign() { Enter(false); }

  /// A campaign file of these chapter entries, each `{"chapterNumber": n, ...}`.
  static void WriteCampaign(const std::string& name, const std::string& chapters) {
    // The name goes into the JSON unescaped, so it may hold no quote or backslash. The chapters
    // come as entries separated by commas, without the brackets.
    Write(CampaignFile(name), R"({"playerName": ")" + name +
                                  R"(", "gameID": 3, "playerColor": 2, "rivalColor": 1,
        "difficulty": 1, "chapters": [)" +
                                  chapters + "]}");
  }
};

TEST_F(CryptsCampaign, TheLiveChapterMovesLastAndEmptyRoundsAreNull) {
  CryptsCampaignDataController& data = Data();
  data.StartNewCampaign("Moor");
  data.CollapseShown(std::nullopt);
  data.CollapseShown("CL_1_01");
  data.CollapseShown(std::nullopt);
  data.PersistGameInProgress();
  data.chapterNumber = 2;
  // Chapters are saved in the order 1, 2, 1, 1. Saving one again replaces its entry and moves it
  // to the end, which leaves 2 and then 1, with no duplicate.
  data.PersistGameInProgress();
  data.chapterNumber = 1;
  data.PersistGameInProgress();
  data.PersistGameInProgress();

  const runtime::JsonValue file = Read(CampaignFile("Moor"));
  ASSERT_EQ(file["chapters"].size(), 2U);
  EXPECT_EQ(file["chapters"][0]["chapterNumber"], 2);
  EXPECT_EQ(file["chapters"][1]["chapterNumber"], 1);
  EXPECT_EQ(file["chapters"][1]["displayedCollapses"].dump(), R"([null,"CL_1_01",null])");
  EXPECT_EQ(Read(ScoreFile())["players"][0]["playerName"], "Moor");
}

TEST_F(CryptsCampaign, ResumingTakesTheLastEntryAndItsStatus) {
  // Chapter 2 stands last although chapter 3 has the higher number, so a resume that picked the
  // highest would show. The misspelt "Rescude" is deliberate: an unknown status must read as
  // Invalid and not stop the load.
  WriteCampaign("Fen", R"({"chapterNumber": 1, "currentRound": 4, "playerStatus": "Died"},
                          {"chapterNumber": 3, "currentRound": 1, "playerStatus": "Rescued", "finalGrade": ""},
                          {"chapterNumber": 2, "currentRound": 5, "playerStatus": "Rescude",
                           "completedEvents": ["EV_2_01"], "eventChoices": {"EV_2_03": [1, 0]}})");
  CryptsCampaignDataController& data = Data();
  ASSERT_TRUE(data.LoadSavedCampaign("Fen"));
  data.PrepareResumeGameInProgress();
  EXPECT_EQ(data.chapterNumber, 2);
  EXPECT_EQ(data.currentRound, 5);
  EXPECT_EQ(data.playerStatus, PlayerStatus::Invalid);
  EXPECT_EQ(data.difficulty, 1);
  EXPECT_THAT(data.eventChoices.at("EV_2_03"), ElementsAre(1, 0));
  // Missing in the file, a grade counts as given.
  EXPECT_TRUE(data.IsGraded());
  EXPECT_TRUE(data.SavedDataExistsForChapter());

  // An entry in the file is not enough: chapter 3 has one, but at round 1 and with an empty grade.
  data.chapterNumber = 3;
  EXPECT_FALSE(data.SavedDataExistsForChapter());
}

TEST_F(CryptsCampaign, ADamagedCampaignIsRefusedAndLeftAsItIs) {
  // In turn: text cut short, an empty file, no chapter entries, no list of chapters, a chapter 9
  // where the campaign has six, and a list in place of an object.
  for (const std::string& text :
       {std::string(R"({"playerName": "Tor", "chapters": [{"chapterNumber": 1, "curr)"), std::string(""),
        std::string(R"({"playerName": "Tor", "chapters": []})"), std::string(R"({"playerName": "Tor"})"),
        std::string(R"({"playerName": "Tor", "chapters": [{"chapterNumber": 9, "currentRound": 2}]})"),
        std::string(R"([1, 2, 3])")}) {
    Write(CampaignFile("Tor"), text);
    EXPECT_FALSE(Data().LoadSavedCampaign("Tor")) << text;
    EXPECT_EQ(runtime::ReadFile(CampaignFile("Tor")), text);
  }
  log.TakeErrors();
}

TEST_F(CryptsCampaign, ResumingAnotherCampaignForgetsWhatItsFileDoesNotHold) {
  WriteCampaign("Elm", R"({"chapterNumber": 5, "currentRound": 3})");
  WriteCampaign("Ash", R"({"chapterNumber": 2, "currentRound": 2})");
  CryptsCampaignDataController& data = Data();
  ASSERT_TRUE(data.LoadSavedCampaign("Elm"));
  data.PrepareResumeGameInProgress();
  data.prisonerChoice = 11;
  data.gems = 4;
  data.totalScore = 50;
  data.AddStolenArtifact("artifact_7");

  // Elm's file as written above names no prisoner, yet the 11 stays: loading the campaign already
  // in play does not clear the live fields. Only the change to Ash below does.
  ASSERT_TRUE(data.LoadSavedCampaign("Elm"));
  data.PrepareResumeGameInProgress();
  EXPECT_EQ(data.prisonerChoice, 11);

  ASSERT_TRUE(data.LoadSavedCampaign("Ash"));
  data.PrepareResumeGameInProgress();
  // No choice is -1, since 0 is a prisoner's number too.
  EXPECT_EQ(data.prisonerChoice, -1);
  EXPECT_EQ(data.gems, 0);
  EXPECT_EQ(data.totalScore, 0);
  EXPECT_TRUE(data.artifactsStolen.empty());
}

// A half goes to the even neighbour. An unknown grade adds nothing but still counts as a chapter:
// (5 + 0) / 2 = 2.5, which gives 2.
TEST_F(CryptsCampaign, TheCampaignGradeIsTheRoundedAverageOfItsChapters) {
  // Ash 0, Ember 1, Candle 2, Lantern 3, Beacon 4, Sunrise 5.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {R"("Beacon", "Lantern", "Lantern")", "Lantern"},  // 10 / 3
      {R"("Candle", "Lantern")", "Candle"},              // 2.5 goes to 2
      {R"("Lantern", "Beacon")", "Beacon"},              // 3.5 goes to 4
      {R"("Sunrise", "Unknown")", "Candle"},             // an unknown grade counts 0
  };
  for (const auto& [grades, expected] : cases) {
    std::string chapters;
    int number = 1;
    // Cuts the list at its commas. Each piece keeps its quotes and so goes into the JSON as a
    // string; the last one, with no comma after it, empties the rest and ends the loop.
    for (std::string_view rest = grades; !rest.empty();) {
      const std::size_t end = rest.find(',');
      if (!chapters.empty()) chapters += ",";
      chapters += fmt::format(R"({{"chapterNumber": {}, "currentRound": 3, "finalGrade": {}}})", number++,
                              rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    WriteCampaign("Yew", chapters);
    ASSERT_TRUE(Data().LoadSavedCampaign("Yew"));
    EXPECT_EQ(Data().CalculateCampaignGrade(), expected) << grades;
  }
}

// Unlike CryptsCampaign, this does not open the scene in a constructor, so a test can put a score
// file in place first.
class CryptsScoreLog : public CryptsTest {};

TEST_F(CryptsScoreLog, AnUnreadableLogIsKeptAsideAndPlayGoesOn) {
  const std::string damaged = R"({"players": [{"playerName": "Old", "games": [{"gameID": 0, "chapt)";
  Write(ScoreFile(), damaged);
  Enter(false);
  EXPECT_TRUE(Scores().GetAllPlayers().empty());
  EXPECT_EQ(runtime::ReadFile(DataFile("scores/crypts/scores.json.bad")), damaged);

  Data().StartNewCampaign("New");
  EXPECT_EQ(Read(ScoreFile())["players"].size(), 1U);
  // Starting a campaign writes a fresh log, which must leave the copy of the damaged one as it
  // was.
  EXPECT_EQ(runtime::ReadFile(DataFile("scores/crypts/scores.json.bad")), damaged);
}

TEST_F(CryptsScoreLog, CampaignsMadeBeforeAnyScoreShareTheirNumber) {
  Enter(false);
  Data().StartNewCampaign("One");
  Data().StartNewCampaign("Two");
  // "One" has no logged game when "Two" begins, so both get 0. Once game 0 is logged under "One",
  // the next campaign gets 1.
  EXPECT_EQ(Data().gameID, 0);
  Scores().AddScore(0, 1, "one", 40, true, false, 1, 1, 1, "Escaped", {0, 0, 0, 0, 0, 0, 0}, 0);
  EXPECT_EQ(Scores().GetNextGameID(), 0);  // no player "one": names match exactly
  Scores().AddScore(0, 1, "One", 40, true, false, 1, 1, 1, "Escaped", {0, 0, 0, 0, 0, 0, 0}, 0);
  Data().StartNewCampaign("Three");
  EXPECT_EQ(Data().gameID, 1);
}

}  // namespace
}  // namespace crypts
