/*
 * Checks how matches are saved, listed, loaded and deleted, using real files and injected file
 * faults. A match has a save file at SavePath and a record in the index at IndexPath, which also
 * holds the offline IDs. Saving runs as a routine over frames while its file work can wait
 * elsewhere, so tests either run it to its end or hold a write and act in the middle. Relaunch
 * makes a new provider, so what it lists afterwards has come from disk.
 */
#include <filesystem>
#include <future>

#include "engine/files/hfi_file_io.h"
#include "foundation/commands/task_runner.h"
#include "foundation/util/unix_time_util.h"
#include "serialization/json/json.h"
#include "serialization/json/reflection_type_initializer.h"
#include "storage/saves/match_init_data.h"
#include "storage/saves/save_meta_data_provider.h"
#include "storage/settings/prefs.h"
#include "support/runtime_test.h"
#include "support/stopped_writes.h"

namespace {

using namespace saves;
namespace File = hfi::core::fileio::HFIFileIO::File;
namespace JSON = Tessel::json::JSON;
using runtime::FileOperation;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using Utils::commands::CommandUtil::Paused;

class SavesTest : public RuntimeTest {
 protected:
  SavesTest() { Launch(); }

  void Launch() {
    hfi::core::data::ReflectionTypeInitializer::Initialize();
    provider = SpawnService<SaveMetaDataProvider>();
    provider->Init();
  }

  // Launch replaces the provider, so a reference to the old one must not be used after this.
  void Relaunch() {
    Restart();
    Launch();
  }

  // Successive saves of the one game differ in their turn, which is how tests tell which of them
  // reached the disk.
  std::shared_ptr<SaveData> Turn(int turn) const {
    return std::make_shared<SaveData>(game, std::make_shared<SerializedGameState>(), player,
                                      std::vector{player}, turn, 100, 200,
                                      std::vector<PlayerInfoSaveData>{{player, "Wren", true}}, "fen", "Solo");
  }

  void Save(int turn) { RunToEnd(provider->SaveGame(Turn(turn), StringMap{{"map", "fen"}})); }
  // Reads the file without the provider, and value() throws if the text does not parse, so this
  // also proves that the file is whole.
  int TurnOnDisk() const {
    return JSON::Deserialize<SaveData>(File::ReadAllText(SavePath(game))).value().turnNumber;
  }
  std::string LegacyPath() const { return *SavePath(game, "fen", SaveLocation::Current, SaveNaming::Legacy); }

  /// Starts a save and runs frames until its first write is under way; that write then waits for the result.
  std::promise<void> HoldWriterOf(int turn, RoutineHandle& handle) {
    std::promise<void> release;
    // A shared future can be waited on by any number of file operations: the first ones block
    // until the release, later ones pass at once. The empty error code means no fault.
    runtime::InjectFileFaults(
        [released = release.get_future().share()](FileOperation, const std::filesystem::path&) {
          released.wait();
          return std::errc();
        });
    handle = Start(provider->SaveGame(Turn(turn), {}));
    EXPECT_TRUE(RunUntil(Paused));
    // The caller has to release the promise before it waits for the save to end. Dropping it works
    // too, because a destroyed promise makes its future ready.
    return release;
  }

  Ref<SaveMetaDataProvider> provider;
  const GameID game = GameID::New();
  const AccountID player = AccountID::New();
};

TEST_F(SavesTest, FirstStartWritesAnIndexThatLaterStartsLeaveAlone) {
  const std::string index = File::ReadAllText(IndexPath());
  // Four IDs of 36 characters fill slots 0 to 3, so asking for slot 4 gives an empty ID.
  EXPECT_THAT(index,
              testing::MatchesRegex(R"(\{"offlineIDs":\[("[0-9a-f-]{36}",?){4}\],"gamesMeta":\{\}\})"));
  Relaunch();
  EXPECT_EQ(File::ReadAllText(IndexPath()), index);
  EXPECT_THAT(index, HasSubstr(provider->GetOfflineGuid(3).ToString()));
  EXPECT_TRUE(provider->GetOfflineGuid(4).IsEmpty());
}

TEST_F(SavesTest, AnIncompleteOrUnparsableIndexIsRewritten) {
  // The three texts stand for absent fields, a null field and a file cut short.
  for (const char* text : {"{}", R"({"offlineIDs":null,"gamesMeta":{}})", "{\"offl"}) {
    File::WriteAllText(IndexPath(), text);
    Relaunch();
    EXPECT_THAT(provider->GetGames(), IsEmpty());
    EXPECT_THAT(File::ReadAllText(IndexPath()), HasSubstr(provider->GetOfflineGuid(0).ToString())) << text;
  }
}

TEST_F(SavesTest, ASaveSurvivesARestartUntilItIsDeleted) {
  Save(3);
  Relaunch();
  const SaveMetaData record = provider->GetFirstMatchOfType(hfi::core::match::MatchType::Solo).value();
  // Turn does not pass this name; it goes with the match type Solo.
  EXPECT_EQ(record.gameName, "OfflineSaveGameSoloMode");
  EXPECT_EQ(record.NameForAccountID(player), "Wren");
  EXPECT_EQ(record.options->at("map"), "fen");
  const auto loaded = provider->GetGameContainingScenarioKey("fen");
  EXPECT_EQ(loaded->turnNumber, 3);
  EXPECT_TRUE(loaded->currentState);

  provider->DeleteSave(record);
  // A record or a save file left on disk would bring the match back here.
  Relaunch();
  EXPECT_THAT(provider->GetGames(), IsEmpty());
  EXPECT_FALSE(File::Exists(SavePath(game)));
}

TEST_F(SavesTest, LastStatesAreWrittenOnlyWhenAskedFor) {
  // The same object is saved twice, so the switch alone accounts for the difference between the
  // two files.
  const auto live = Turn(1);
  RunToEnd(provider->SaveGame(live, {}));
  EXPECT_THAT(File::ReadAllText(SavePath(game)), Not(HasSubstr("lastState")));
  provider->saveLocalFile = true;
  RunToEnd(provider->SaveGame(live, {}));
  EXPECT_THAT(File::ReadAllText(SavePath(game)), HasSubstr(R"("lastState":{"name":"SerializedGameState")"));
}

TEST_F(SavesTest, RequestsDuringAWriteAreMergedIntoTheNext) {
  RoutineHandle first;
  auto release = HoldWriterOf(1, first);
  // This ends although the first write is still held, so a save asked for during a write does not
  // wait for it.
  Save(2);
  Save(3);
  release.set_value();
  ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }));
  // Turn 2 may be skipped, but the newest request has to be on disk once the first routine ends.
  EXPECT_EQ(TurnOnDisk(), 3);
  // Versions count the save requests, so the third request is version 3.
  EXPECT_TRUE(log.Contains("Save complete version: 3 3"));
}

TEST_F(SavesTest, AStoppedSaveFinishesItsWriteAndBlocksNothing) {
  RoutineHandle save;
  // The promise is released at once, so the write may be running or already done when the save is
  // stopped.
  HoldWriterOf(1, save).set_value();
  save.Stop();
  EXPECT_FALSE(Paused());
  // No frames run between the stop and this read, so the write has to be finished by the time Stop
  // returns.
  EXPECT_EQ(TurnOnDisk(), 1);
  Save(2);
  EXPECT_EQ(TurnOnDisk(), 2);
}

TEST_F(SavesTest, ADeleteDuringAWriteWins) {
  RoutineHandle save;
  HoldWriterOf(1, save).set_value();
  // The game's ID is enough here, because the current path does not depend on the scenario.
  provider->DeleteSave({.gameID = game});
  ASSERT_TRUE(RunUntil([&] { return !save.IsRunning(); }));
  Relaunch();
  EXPECT_THAT(provider->GetGames(), IsEmpty());
  EXPECT_FALSE(File::Exists(SavePath(game)));
}

TEST_F(SavesTest, AFailureAtAnyFileOperationIsReportedAndLeavesWholeFiles) {
  Save(0);
  // The turn is also the number of the file operation that fails. If a save took five operations,
  // turns 1 to 5 would each fail at one of them, and turn 6 would succeed and end the loop.
  for (int turn = 1;; ++turn) {
    SCOPED_TRACE(turn);
    const int oldTurn = TurnOnDisk();
    // The count is atomic because file operations run outside the test's thread, and shared so
    // that the hook keeps it alive.
    const auto operations = std::make_shared<std::atomic<int>>(0);
    runtime::InjectFileFaults([operations, turn](FileOperation, const std::filesystem::path&) {
      return ++*operations == turn ? std::errc::no_space_on_device : std::errc();
    });
    Save(turn);
    runtime::InjectFileFaults(nullptr);

    // The fault struck only if the save got as far as the operation with this number.
    const bool failed = *operations >= turn;
    EXPECT_THAT(log.TakeErrors(), SizeIs(failed ? 1 : 0));
    // Save(0) was version 1, so the save of turn 4 is version 5.
    EXPECT_EQ(log.Contains(fmt::format("Save complete version: {0} {0}", turn + 1)), !failed);
    // The fault can hit before or after the new file takes its place, so either turn is right, but
    // half a file is not.
    EXPECT_THAT(TurnOnDisk(), testing::AnyOf(oldTurn, turn));
    EXPECT_THAT(*attemptLoadGameMetaData(IndexPath()).value().matchData, SizeIs(1));
    if (!failed) {
      // If turn 1 already succeeded, the hook saw no operation and the loop would have tested
      // nothing.
      EXPECT_GT(turn, 1);
      break;
    }
  }
}

// Something that stands where the save folder belongs, as a file that another program left there, stops no
// start: the index lives in memory, each save that then cannot be written says so, and the file stays.
TEST_F(SavesTest, AFileInPlaceOfTheSaveFolderIsReportedAndStopsNoStart) {
  // The folder path ends in a separator, so parent_path only strips that and names the save folder
  // itself.
  const std::filesystem::path folder = std::filesystem::path(SaveFolderPath()).parent_path();
  std::filesystem::remove_all(folder);
  runtime::ReplaceFile(folder, "kept");
  Relaunch();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be written")));
  EXPECT_FALSE(provider->GetOfflineGuid(0).IsEmpty());

  Save(1);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_FALSE(log.Contains("Save complete"));
  // The failed save must not stay listed in memory either, as there is no file to load for it.
  EXPECT_THAT(provider->GetGames(), IsEmpty());
  EXPECT_EQ(runtime::ReadFile(folder), "kept");
}

TEST_F(SavesTest, APassingReadErrorDestroysNothing) {
  Save(1);
  const std::string index = File::ReadAllText(IndexPath());
  runtime::FailFileOperation(FileOperation::Read, std::errc::io_error);
  EXPECT_FALSE(provider->GetFirstGame());
  // A failed read does not prove that the save is bad, so its record stays.
  EXPECT_THAT(provider->GetGames(), SizeIs(1));
  // Init cannot read the index either. It moves the file aside instead of writing over it, which
  // is why the old text is found under .bad.
  provider->Init();
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));

  runtime::InjectFileFaults(nullptr);
  EXPECT_EQ(TurnOnDisk(), 1);
  EXPECT_EQ(File::ReadAllText(IndexPath() + ".bad"), index);
}

TEST_F(SavesTest, AnUnparsableIndexIsKeptAsideBeforeANewOneReplacesIt) {
  Save(1);
  File::WriteAllText(IndexPath(), "{\"matchData");
  // Calling Init again on the same provider stands in for a new start.
  provider->Init();
  EXPECT_EQ(File::ReadAllText(IndexPath() + ".bad"), "{\"matchData");
  EXPECT_TRUE(attemptLoadGameMetaData(IndexPath()).has_value());
}

// A folder that takes no rename, as a read-only one, cannot set an unparsable index aside either: the start
// goes on with a new index in memory and leaves the old file and the saves as they were.
TEST_F(SavesTest, AnUnparsableIndexThatCannotBeSetAsideStopsNoStart) {
  Save(1);
  File::WriteAllText(IndexPath(), "{\"matchData");
  // A folder with something in it at the .bad path makes the rename fail, since a file cannot
  // replace it.
  std::filesystem::create_directories(IndexPath() + ".bad/kept");

  EXPECT_NO_THROW(provider->Init());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be set aside")));
  EXPECT_FALSE(provider->GetOfflineGuid(0).IsEmpty());
  EXPECT_EQ(File::ReadAllText(IndexPath()), "{\"matchData");
  EXPECT_EQ(TurnOnDisk(), 1);
}

// A save cut short is no save: it goes with its record, and in a folder that refuses to let it go, as a
// read-only one, the record goes all the same and the refusal is logged.
TEST_F(SavesTest, AnUnparsableSaveIsDroppedWithItsRecord) {
  for (const bool folderKeepsFiles : {false, true}) {
    SCOPED_TRACE(folderKeepsFiles);
    // Saving again puts back the file and the record that the round before dropped.
    Save(1);
    File::WriteAllText(SavePath(game), "{\"turn");
    if (folderKeepsFiles) {
      // Removal alone fails, so the save can still be read and found to be cut short.
      runtime::FailFileOperation(FileOperation::Remove, std::errc::read_only_file_system);
    }
    EXPECT_FALSE(provider->GetFirstGame());
    runtime::InjectFileFaults(nullptr);
    EXPECT_THAT(provider->GetGames(), IsEmpty());
    EXPECT_EQ(File::Exists(SavePath(game)), folderKeepsFiles);
    EXPECT_THAT(log.TakeErrors(), SizeIs(folderKeepsFiles ? 1 : 0));
  }
}

// The file of a listed match can go while the app is closed; its record then leaves the index, and the
// index file follows with the next write.
TEST_F(SavesTest, ARecordWhoseFileIsGoneLeavesTheIndexWithTheNextWrite) {
  Save(1);
  const std::string index = File::ReadAllText(IndexPath());
  File::Delete(SavePath(game));
  // The load finds no file and drops the record from memory, without an error and without writing
  // the index.
  EXPECT_FALSE(provider->GetFirstGame());
  EXPECT_THAT(provider->GetGames(), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  EXPECT_EQ(File::ReadAllText(IndexPath()), index);

  const GameID other = GameID::New();
  auto save = Turn(2);
  save->gameID = other;
  // Saving another match writes the index, and the lost record goes from the disk with it.
  RunToEnd(provider->SaveGame(save, {}));
  Relaunch();
  EXPECT_THAT(provider->GetGames(), ElementsAre(testing::Field(&SaveMetaData::gameID, other)));
}

// An app stopped after a new match's save file was written, and before the index that lists it, finds the
// match on its next start, listed as the save would have listed it but for its options. Files of the save
// folder that are no save of the game they are named after stay unlisted.
TEST_F(SavesTest, AMatchFileThatTheIndexMissedIsListedOnTheNextStart) {
  Save(1);
  const GameID other = GameID::New();
  auto save = Turn(2);
  save->gameID = other;
  {
    // The save file is the one write let through; the write of the index after it is stopped.
    const StoppedWrites stop(1);
    RunToEnd(provider->SaveGame(save, StringMap{{"map", "fen"}}));
    ASSERT_TRUE(stop.Stopped());
  }
  // Drops the errors of the stopped save, so that the last check sees those of the new start
  // alone.
  log.TakeErrors();
  const std::string folder = SaveFolderPath();
  // This file holds a valid save of the first game under another game's ID, so listing it would
  // point a record at the wrong file.
  const std::string misnamed = std::filesystem::path(folder) / (GameID::New().ToString() + ".json");
  File::WriteAllText(misnamed, JSON::ToJSON(Turn(3)));
  File::WriteAllText(std::filesystem::path(folder) / "zephyr.json", "{}");
  ASSERT_THAT(*attemptLoadGameMetaData(IndexPath()).value().matchData, SizeIs(1));

  Relaunch();
  const std::vector<SaveMetaData> games = provider->GetGames();
  ASSERT_THAT(games, ElementsAre(testing::Field(&SaveMetaData::gameID, game),
                                 testing::Field(&SaveMetaData::gameID, other)));
  EXPECT_EQ(games[1].gameName, "OfflineSaveGameSoloMode");
  EXPECT_EQ(games[1].scenarioKey, "fen");
  EXPECT_EQ(games[1].matchType, "Solo");
  ASSERT_THAT(games[1].names, testing::Optional(SizeIs(1)));
  EXPECT_EQ(games[1].names->front().username, "Wren");
  // Options are kept in the index record and not in the save file, so they cannot be recovered
  // from it.
  EXPECT_EQ(games[1].options, std::nullopt);
  EXPECT_EQ(provider->LoadDataFromMeta(games[1])->turnNumber, 2);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// An index that is gone or cannot be read is made anew with the saves that the folder still holds, rather
// than hiding them until the start after.
TEST_F(SavesTest, AnIndexMadeAnewListsTheSavesAtOnce) {
  for (const std::string text : {"", "{\"offl"}) {
    SCOPED_TRACE(text);
    Save(1);
    text.empty() ? File::Delete(IndexPath()) : File::WriteAllText(IndexPath(), text);
    Relaunch();
    EXPECT_THAT(provider->GetGames(), ElementsAre(testing::Field(&SaveMetaData::gameID, game)));
    // The start itself writes the save into the new index, without waiting for a later save to do
    // so.
    EXPECT_THAT(*attemptLoadGameMetaData(IndexPath()).value().matchData, SizeIs(1));
  }
}

TEST_F(SavesTest, ALegacySaveMovesToItsCurrentPathUnlessThatIsTaken) {
  const SaveMetaData record{.gameID = game, .scenarioKey = "fen"};
  File::WriteAllText(LegacyPath(), JSON::ToJSON(Turn(1)));
  EXPECT_TRUE(provider->LoadDataFromMeta(record, SaveNaming::Legacy));
  // Loading has moved the file, so the current path now holds turn 1.
  EXPECT_FALSE(File::Exists(LegacyPath()));

  File::WriteAllText(LegacyPath(), JSON::ToJSON(Turn(2)));
  // The current path is taken, so the legacy file is loaded from where it is and neither file
  // replaces the other.
  EXPECT_EQ(provider->LoadDataFromMeta(record, SaveNaming::Legacy)->turnNumber, 2);
  EXPECT_TRUE(provider->LoadDataFromMeta(record, SaveLocation::Legacy, SaveNaming::Current));
  EXPECT_TRUE(File::Exists(LegacyPath()));
  EXPECT_EQ(TurnOnDisk(), 1);
}

TEST_F(SavesTest, DeletingLooksUnderTheLegacyNameOnlyWhenSwitchedOn) {
  // Turn uses the same scenario key, so the delete would find this file if it looked under the
  // legacy name.
  File::WriteAllText(LegacyPath(), "{}");
  RunToEnd(provider->DeleteSaveGame(Turn(1)));
  EXPECT_TRUE(File::Exists(LegacyPath()));

  Prefs().SupportLegacySaveFiles.SetWithoutSave(true);
  RunToEnd(provider->DeleteSaveGame(Turn(1)));
  EXPECT_FALSE(File::Exists(LegacyPath()));
}

TEST_F(SavesTest, AScenarioKeyCannotLeadOutOfTheSaveFolder) {
  // A path such as SaveGame-x/../../victim resolves only if its first folder exists. Without this
  // folder the system itself could refuse the path, and the test would pass for the wrong reason.
  std::filesystem::create_directory(SaveFolderPath() + "SaveGame-x");
  const std::string outside = SaveFolderPath() + "../victim-" + game.ToString() + ".json";
  File::WriteAllText(outside, "{}");
  const auto save = Turn(1);
  save->scenarioKey = "x/../../victim";

  EXPECT_FALSE(
      provider->LoadDataFromMeta({.gameID = game, .scenarioKey = save->scenarioKey}, SaveNaming::Legacy));
  // Loading and deleting build their paths separately as far as a caller can tell, so both are
  // tried with the same key.
  RunToEnd(provider->DeleteSaveGame(save, SaveNaming::Legacy));
  EXPECT_TRUE(File::Exists(outside));
}

TEST_F(SavesTest, DeletingAndClearingWriteTheIndex) {
  const runtime::Guid identity = provider->GetOfflineGuid(0);
  Save(1);
  const auto status = std::make_shared<DeleteStatus>();
  RunToEnd(provider->DeleteSaveGame(Turn(1), SaveNaming::Current, status));
  EXPECT_TRUE(status->deleted);
  EXPECT_THAT(File::ReadAllText(IndexPath()), HasSubstr(R"("gamesMeta":{})"));

  Save(2);
  provider->ClearSaves();
  Relaunch();
  EXPECT_FALSE(File::Exists(SavePath(game)));
  EXPECT_THAT(provider->GetGames(), IsEmpty());
  // The offline IDs live in the index too, so clearing the saves has to keep them.
  EXPECT_EQ(provider->GetOfflineGuid(0), identity);
}

TEST_F(SavesTest, ANewSaveStartsEveryAccountFromTheStartAndCopiesKeepTheirOwnStates) {
  const AccountID rival = AccountID::New();
  const auto start = std::make_shared<SerializedGameState>();
  const auto localNow = [] { return UnixTimeUtil::ToUnixTimeMilliseconds(runtime::Time::LocalNow()); };
  const std::int64_t before = localNow();
  SaveData save(game, start, player, {player, rival}, 3, 100, 5, {}, "", "Friend");
  // The constructor stamps the time itself, so the test can only bracket it between two readings
  // of the same local clock.
  EXPECT_THAT(save.lastPlayed, AllOf(Ge(before), Le(localNow())));
  ASSERT_THAT(*save.playerStates, SizeIs(2));
  for (const auto& [account, state] : *save.playerStates) {
    EXPECT_EQ(state.lastState, start);
    EXPECT_THAT(*state.displayActions, IsEmpty());
  }
  // Player states are keyed by account, so the same account twice is refused instead of being
  // merged.
  EXPECT_THROW(SaveData(game, start, player, {player, player}, 3, 100, 5, {}, "", "Friend"),
               ArgumentException);

  SaveData copy = save.DeepCopy();
  // One change goes into the copy and one into the source, so sharing would show in either
  // direction.
  copy.playerStates->at(player).lastState = nullptr;
  save.playerStates->at(rival).displayActions->push_back(std::make_shared<SerializedGameState>());
  EXPECT_EQ(save.playerStates->at(player).lastState, start);
  EXPECT_THAT(*copy.playerStates->at(rival).displayActions, IsEmpty());
  // The copy has its own map and action lists but still points to the same state object.
  EXPECT_EQ(copy.currentState, start);

  const SaveData unstarted = JSON::Deserialize<SaveData>("{}").value();
  // With no player set, the turn belongs to "no account", which is not the same as belonging to
  // anyone who asks.
  EXPECT_TRUE(unstarted.myTurn(std::nullopt));
  EXPECT_FALSE(unstarted.myTurn(player));
  EXPECT_TRUE(save.myTurn(player));
  EXPECT_FALSE(save.myTurn(rival));
}

TEST_F(SavesTest, LegacyNamesTellAMissingScenarioFromAnEmptyOne) {
  EXPECT_EQ(LegacySaveName("", game), game.ToString());
  // The dash stays when there is no scenario, so treating that case as an empty key would look for
  // a different file.
  EXPECT_EQ(LegacySaveName(std::nullopt, game), "-" + game.ToString());
  EXPECT_EQ(LegacySaveName("fen", game), "fen-" + game.ToString());
}

TEST_F(SavesTest, ClonedStartParametersDescribeANewMatch) {
  MatchInitData start(game);
  // AddOption has to create the map again when there is none.
  start.options.reset();
  start.AddOption("map", "fen");
  start.AddPlayer({"Wren", player});
  start.saveData = Turn(1);

  EXPECT_EQ(
      JSON::ToJSON(start.Clone()),
      R"({"options":{"map":"fen"},"players":[{"name":"Wren","isHuman":true,"aiLevel":0,"metadata":{},"accountID":")" +
          player.ToString() + R"("}],"createdAt":0})");
}

TEST_F(SavesTest, SeatsAreSortedIntoHumansAndComputersInTheirOrder) {
  const AccountID computer = AccountID::New();
  MatchInitData start(game);
  start.AddPlayer(PlayerMatchInitData(2, computer, "Owl"));
  start.AddPlayer({"Wren", player});
  // This seat is given neither an account nor a name, so its ID is compared with the one that the
  // seat itself holds.
  start.AddPlayer(PlayerMatchInitData(1, std::nullopt, std::nullopt));

  const std::vector<AccountID> computers = start.getAccountIDs(/*isHuman=*/false);
  ASSERT_EQ(computers.size(), 2);
  // The person sits between the two computers; leaving that seat out must not change the order of
  // the others.
  EXPECT_EQ(computers[0], computer);
  EXPECT_EQ(computers[1], start.players[2].accountID);
  EXPECT_EQ(start.GetAIAccountIDs(), computers);
  EXPECT_THAT(start.GetHumanAccountIDs(), ElementsAre(player));
}

}  // namespace
