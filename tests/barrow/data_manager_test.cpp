/*
 * Checks what the data manager writes to disk and what it makes of it when the scene is entered
 * again. Three stores are involved: the model file with players and finished games, the file of
 * the game in progress, and the preferences that point to that game and remember players. The
 * tests change the state through the manager, let frames or Reopen write it, then look at the
 * files or at the reloaded objects. Some make writes fail or damage a file in between.
 */
#include "model_test.h"
#include "runtime/device/preferences.h"

namespace barrow {
namespace {

namespace fs = std::filesystem;
namespace Preferences = runtime::Preferences;
using enum PlayerStatus;

class BarrowDataTest : public ModelTest {
 protected:
  struct Result {
    PlayerStatus status;
    int gold;
    std::vector<std::string> artifacts;
  };

  // Plays a whole game without its turns: the game is put on disk as one in progress, the results
  // are entered by hand, and saving files it. Results go by seat, so there must be no more of them
  // than players. The returned game stays in memory after it is filed, which lets the caller look
  // at its winner.
  GamePtr Finish(const std::vector<PlayerPtr>& players, const std::vector<Result>& results) {
    GameData& game = Seat(players);
    data->InitializeEncounter(data->selectedExpansion->encounters.front());
    data->persistGameInProgress();
    for (std::size_t seat = 0; seat < results.size(); ++seat) {
      game.playerData[seat]->status = results[seat].status;
      game.playerData[seat]->goldPoints = results[seat].gold;
      game.playerData[seat]->artifactsRecovered = results[seat].artifacts;
    }
    data->saveGameInProgress();
    return data->gameInProgress;
  }
};

TEST_F(BarrowDataTest, WritesNothingUntilSomethingChangesAndKeepsTheEditionsApart) {
  EXPECT_FALSE(fs::exists(data->modelPath));
  AddPlayer("Åsa");
  Reopen();
  // Found under other capitals, also for a letter outside ASCII, and after a reload from the file.
  EXPECT_FALSE(data->playerNameAvailable("åSA"));
  // With no campaign in progress, a new id that matches nothing stands in for it.
  const Json noCampaign = ReadSave(data->modelPath)["campaignInProgressID"]["strValue"];
  // A GUID as text has 32 digits and 4 hyphens.
  EXPECT_EQ(noCampaign.get<std::string>().size(), 36);
  EXPECT_NE(noCampaign, ItemID::Empty().ToString());

  Reopen(kAdriftEdition);
  EXPECT_TRUE(data->playerNameAvailable("Åsa"));
}

TEST_F(BarrowDataTest, TheWinnerHasTheBestTotalThenTheBestArtifactThenTheEarlierSeat) {
  // In the first case seat 1 wins although seat 0 has 19 gold more and the same artifact, so an
  // escape outweighs those 19; on equal terms the earlier seat would have won. In the fourth, 90
  // gold do not help a player who is lost. When all are lost there is no winner, written here as
  // -1.
  const std::pair<std::vector<Result>, int> cases[] = {
      {{{Surfaced, 19, {"bone_comb"}}, {Escaped, 0, {"bone_comb"}}}, 1},
      {{{Surfaced, 3, {"bone_comb"}}, {Surfaced, 0, {"amber_beads"}}}, 1},
      {{{Surfaced, 0, {"bone_comb", "unheard_of"}}, {Captured, 0, {"bone_comb"}}}, 0},
      {{{Lost, 90, {"ember_crown"}}, {Captured, 0, {"bone_comb"}}}, 1},
      {{{Lost, 9, {}}, {Lost, 0, {}}}, -1},
  };
  for (const auto& [results, winner] : cases) {
    // The same player takes both seats, so the winner has to be told by the seat's data and not by
    // the player.
    const GamePtr game = Finish({data->unnamedPlayer, data->unnamedPlayer}, results);
    EXPECT_EQ(game->winningPlayer, winner < 0 ? nullptr : game->playerData[winner]);
  }
}

TEST_F(BarrowDataTest, AFinishedGameIsFiledFirstAndTheStatisticsComeBackFromTheHistory) {
  const PlayerPtr ann = AddPlayer("Ann");
  Finish({ann}, {{Escaped, 5, {"bone_comb"}}});
  Finish({ann}, {{Surfaced, 1, {"amber_beads"}}});
  Finish({ann}, {{Lost, 40, {"ember_crown"}}});

  EXPECT_FALSE(fs::exists(data->gameInProgressPath));
  EXPECT_FALSE(Preferences::HasKey("gameInProgress"));
  const Json newest = ReadSave(data->modelPath)["games"][0];
  // The last game finished stands first in the file. It is the lost one, and its 40 gold were set
  // to 0 when it was filed.
  EXPECT_EQ(newest["playerData"][0]["status"], 1);
  EXPECT_EQ(newest["playerData"][0]["goldPoints"], 0);
  EXPECT_EQ(newest["encounter"]["dataID"], 0);
  EXPECT_EQ(newest["soloEncounter"]["encounterID"], 0);

  Reopen();
  const PlayerData& loaded = *data->FindPlayer(ann->playerID);
  EXPECT_EQ(std::tie(loaded.numGamesPlayed, loaded.victories, loaded.deaths), std::tuple(3, 2, 1));
  // The gold is 5 + 1 + 0 = 6, as the lost game adds nothing.
  EXPECT_EQ(std::tie(loaded.highestScore, loaded.averageScore, loaded.goldCollected), std::tuple(31, 20, 6));
  // The player's own list runs from the oldest game, the model's from the newest, so the front of
  // one is the back of the other.
  EXPECT_EQ(loaded.Games().front(), data->model.games.back());
}

TEST_F(BarrowDataTest, AGameThatCannotBeFiledKeepsItsFileUntilAWriteOfTheModelHoldsIt) {
  const PlayerPtr ann = AddPlayer("Ann");
  // Gets Ann onto the disk while it still takes writes. Without this the rounds with a full disk
  // would not find her after Reopen.
  RunFrames();
  // While the disk is full the next entry resumes the game; once it takes writes again, a change or leaving
  // the scene files it.
  for (const bool stillFull : {true, false}) {
    for (const bool byAChange : {true, false}) {
      GameData& game = Seat({ann});
      data->InitializeEncounter(data->selectedExpansion->encounters.front());
      data->persistGameInProgress();
      game.playerData[0]->status = Surfaced;
      game.playerData[0]->artifactsRecovered = {"bone_comb"};
      runtime::FailFileOperation(runtime::FileOperation::Write);
      data->saveGameInProgress();
      // As the result's way back to the landing does.
      data->clearGameInProgress();
      // Saving fails to write the model, and clearing tries the pending write again and fails too.
      // The game's file and its preference must outlast both, as they are then the only record on
      // disk.
      EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
      EXPECT_TRUE(fs::exists(data->gameInProgressPath));
      EXPECT_TRUE(Preferences::HasKey("gameInProgress"));

      if (!stillFull) runtime::InjectFileFaults(nullptr);
      // Without a change, the write is left to the closing of the old manager inside Reopen.
      if (byAChange) {
        data->MarkDirty();
        RunFrames();
      }
      Reopen();
      runtime::InjectFileFaults(nullptr);
      // Drops what the failed writes of this round logged, so that the count of two holds in the
      // next.
      log.TakeErrors();
      EXPECT_EQ(fs::exists(data->gameInProgressPath), stillFull) << byAChange;
      EXPECT_EQ(static_cast<bool>(data->gameInProgress), stillFull) << byAChange;
      EXPECT_EQ(data->FindPlayer(ann->playerID)->numGamesPlayed, stillFull ? 0 : 1) << byAChange;

      // Back to a player without games: a resumed game is dropped, and the emptied history is
      // written before the next round counts again.
      data->clearGameInProgress();
      data->model.games.clear();
      data->MarkDirty();
      RunFrames();
    }
  }
}

TEST_F(BarrowDataTest, APlayerAddedOnAFullDiskIsWrittenWhenTheGameIsClearedOrTheSceneCloses) {
  for (const bool byClearing : {true, false}) {
    runtime::FailFileOperation(runtime::FileOperation::Write);
    // The first round's player stays in the model, so the second needs another name.
    const PlayerPtr ann = AddPlayer(byClearing ? "Ann" : "Bo");
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    // Nothing changes afterwards: the write is not tried again at every frame.
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    runtime::InjectFileFaults(nullptr);
    if (byClearing) {
      // Clearing writes at once, with no frame in between, even though there is no game to clear.
      data->clearGameInProgress();
      EXPECT_THAT(ReadSave(data->modelPath).dump(), testing::HasSubstr(ann->playerID.ToString()));
    }
    Reopen();
    EXPECT_TRUE(data->FindPlayer(ann->playerID)) << byClearing;
  }
}

TEST_F(BarrowDataTest, ADamagedModelIsKeptAsACopyBeforeItIsReplaced) {
  const std::string damaged = R"({"players": [{"name": "An)";
  // Replaced behind the manager's back. It has no change to write when Reopen closes it, so the
  // damaged text is still there for the new manager to read.
  runtime::ReplaceFile(data->modelPath, damaged);
  Reopen();
  AddPlayer("Bo");
  RunFrames();
  EXPECT_EQ(ReadSave(data->modelPath)["players"].size(), 1);

  runtime::ReplaceFile(data->modelPath, "");
  Reopen();
  EXPECT_TRUE(data->model.players.empty());
  // The empty file loads as a model without players, but does not take the place of the copy kept
  // earlier.
  EXPECT_EQ(runtime::ReadFile(data->modelPath.string() + ".bad"), damaged);
}

TEST_F(BarrowDataTest, AnIdThatIsNoGuidCountsAsMissing) {
  const PlayerPtr ann = AddPlayer("Ann");
  const PlayerPtr bo = AddPlayer("Bo");
  Finish({ann, bo}, {{Escaped, 9, {"bone_comb"}}, {Surfaced, 1, {"amber_beads"}}});
  data->persistPlayerSelection(bo->playerID, "blue");
  Preferences::SetString("playerID_for_red", "nonsense");
  // Edits Ann's entry in the file itself, which lasts only because the closing manager has nothing
  // left to write over it.
  EditSave(data->modelPath, [](Json& model) { model["players"][0]["playerID"]["strValue"] = "nonsense"; });
  Reopen();

  EXPECT_EQ(data->model.players.size(), 2);
  EXPECT_FALSE(data->FindPlayer(ann->playerID));
  EXPECT_FALSE(data->RememberedPlayer("red"));
  // Bo only surfaced, and that counts as a victory in the statistics.
  EXPECT_EQ(data->RememberedPlayer("blue")->victories, 1);

  AddPlayer("Cy");
  RunFrames();
  const Json players = ReadSave(data->modelPath)["players"];
  // The unreadable text is written back as it was, next to an empty id, so saving for another
  // reason does not lose it.
  EXPECT_EQ(players[0]["playerID"],
            Json::parse(R"({"Value": "00000000-0000-0000-0000-000000000000", "strValue": "nonsense"})"));
  EXPECT_EQ(players[1]["playerID"],
            Json({{"Value", bo->playerID.ToString()}, {"strValue", bo->playerID.ToString()}}));
}

TEST_F(BarrowDataTest, AnEncounterResumesWithTheAttackOnShow) {
  GameData& game = Seat({AddPlayer("Ann"), data->unnamedPlayer});
  data->InitializeEncounter(data->selectedExpansion->encounters.front());
  Monster& monster = game.encounter->monster;
  monster.AddThreat(9);
  monster.currentAttack = monster.attacks[1];
  monster.Spend(*monster.currentAttack);
  data->persistGameInProgress();
  EXPECT_EQ(Preferences::GetString("gameInProgress"), "barrow");
  const Json saved = ReadSave(data->gameInProgressPath);
  EXPECT_EQ(saved["encounter"]["monster"]["attacks"][1], Json::parse(R"({"dataID": 2, "numOccurences": 1})"));

  Reopen();
  const Monster& resumed = data->gameInProgress->encounter->monster;
  // The same object, not an equal one: the attack on show must be the entry in the resumed
  // monster's own list, or later uses would be counted on a copy.
  EXPECT_EQ(resumed.currentAttack, resumed.attacks[1]);
  EXPECT_EQ(data->gameInProgress->playerData[0]->player->name, "Ann");
  EXPECT_FALSE(data->gameInProgress->soloEncounter);
  data->persistGameInProgress();
  // Saving the resumed game gives the same JSON, so nothing was lost or added on the way through
  // the file.
  EXPECT_EQ(ReadSave(data->gameInProgressPath), saved);
}

TEST_F(BarrowDataTest, AnUnusableGameInProgressIsLeftOnDiskAndNotResumed) {
  // From no text and broken JSON to valid JSON of the wrong shape: a list as root, no fields, a
  // null seat, and a number for the list of seats.
  for (const char* text : {"", "{", "[]", "{}", R"({"playerData": [null]})", R"({"playerData": 4})"}) {
    runtime::ReplaceFile(data->gameInProgressPath, text);
    Reopen();
    EXPECT_FALSE(data->gameInProgress) << text;
    EXPECT_TRUE(fs::exists(data->gameInProgressPath));
  }
}

}  // namespace
}  // namespace barrow
