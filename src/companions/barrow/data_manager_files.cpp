/*
 * Reads and writes the two save files, the model and the game in progress. `Start` loads the model
 * first and then the game, because saved records hold only IDs and keys, and the game's entries
 * find their players through the map that the model fills. After that, `Update` writes the model
 * whenever it is dirty. A finished game lives in both files for a moment: its own file goes only
 * once the model that holds it has been written, and `unfiledGame` remembers it until then.
 */
#include "companions/barrow/data_manager.h"
#include "engine/app/hfi_application.h"
#include "engine/files/hfi_file_io.h"
#include "foundation/text/l.h"
#include "runtime/device/files.h"
#include "runtime/device/preferences.h"
#include "runtime/json/json.h"

namespace barrow {
namespace {

namespace fs = std::filesystem;
namespace File = hfi::core::fileio::HFIFileIO::File;
using runtime::JsonDialect;

// Both editions share this key, so it names the scene of whichever game was saved last.
constexpr const char* kGameInProgressKey = "gameInProgress";

bool Exists(const fs::path& path) {
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // absent.
  std::error_code ignored;
  return fs::exists(path, ignored);
}

template <class T>
T ReadSave(const fs::path& path) {
  std::optional<T> saved = runtime::ReadJson<T>(File::ReadAllBytes(path.string()), JsonDialect::Fields);
  // A file without a value becomes an exception, so that callers handle it in the same `catch` as
  // malformed JSON.
  if (!saved) throw runtime::JsonError("The file is empty.");
  return std::move(*saved);
}

// Turns an `IOException` into false, so that a failed write can be tried again later; other
// exceptions pass through.
template <class T>
bool WriteSave(const fs::path& path, const T& saved) {
  try {
    File::WriteAllBytes(path.string(),
                        runtime::WriteJson(saved, JsonDialect::Fields, runtime::JsonLayout::Pretty));
    return true;
  } catch (const runtime::IOException& error) {
    Log::Error(std::string("[BarrowDataManager] Unable to save: ") + error.what());
    return false;
  }
}

void LogUnreadable(const std::exception& error) {
  Log::Warning(std::string("[BarrowDataManager] deserialize issue:") + error.what());
}

/// The next write replaces the file, and whoever can mend it would miss it. An empty one is not worth the
/// copy that may be there already.
void KeepDamagedFile(const fs::path& path) {
  std::error_code error;
  // On failure `file_size` returns the largest possible number and not 0, so a file of unknown
  // size still goes on to be copied.
  if (fs::file_size(path, error) == 0) return;
  const fs::path copy = path.string() + ".bad";
  if (!fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error)) {
    // When copying fails, moving the file aside also keeps it out of reach of the next write.
    fs::rename(path, copy, error);
  }
}

}  // namespace

void BarrowDataManager::Start() {
  const fs::path folder = hfi::core::Engine::HFI::HFIApplication::persistentDataPath();
  modelPath = folder / edition.modelFileName;
  gameInProgressPath = folder / edition.gameInProgressFileName;
  Log::Info("[BarrowDataManager] modelPath: " + modelPath.string());

  // Set before loading, because a campaign or game that is taken up again replaces this default.
  // The game is resumed last, so its expansion wins over the campaign's.
  selectedExpansion = &Content().expansions.front();
  loadModel();
  resumeGameInProgress();
}

void BarrowDataManager::loadModel() {
  try {
    // `ReadSave` throws before the assignment, so an unreadable file leaves the model as it was,
    // and the steps below run on that.
    model = Exists(modelPath) ? ReadSave<BarrowModel>(modelPath) : BarrowModel();
  } catch (const std::exception& error) {
    LogUnreadable(error);
    KeepDamagedFile(modelPath);
  }
  // The roster must come first: campaigns and games both look up their players in `playerMap`.
  loadRoster();
  loadCampaigns();
  for (const GamePtr& game : model.games) {
    game->encounter = nullptr;
    game->soloEncounter = nullptr;
    // Counts each filed game into its players' statistics, just as when it was first saved.
    initializeGameData(game);
  }
  // `ContinueCampaign` may have set the flag while loading, although nothing has changed that
  // needs writing.
  isDirty = false;
}

void BarrowDataManager::loadRoster() {
  unnamedPlayer = std::make_shared<PlayerData>(PlayerData{.name = L::LT("unnamed.player")});
  playerMap = {{ItemID::Empty(), unnamedPlayer}};
  for (const PlayerPtr& player : model.players) {
    // A player without an ID stays in the model but is kept out of the map, where it would
    // displace the unnamed player.
    if (player->playerID.IsEmpty()) {
      Log::Warning("[BarrowDataManager] Serious data integrity problem with " + player->name +
                   ". No Guid!!!");
    } else {
      playerMap[player->playerID] = player;
    }
  }
}

void BarrowDataManager::loadCampaigns() {
  for (CampaignList* list : {&model.soloCampaigns, &model.completedSoloCampaigns}) {
    list->Relink(Content());
    for (const CampaignPtr& campaign : *list) {
      const PlayerPtr player = FindPlayer(campaign->playerID);
      // Never left null, since `soloCampaignNameAvailable` reads the name through this pointer.
      campaign->player = player ? player : unnamedPlayer;
    }
  }
  for (const CampaignPtr& campaign : model.soloCampaigns) {
    // The stored ID is empty when no campaign is in progress, so without the first test a campaign
    // lacking an ID would match it.
    if (!campaign->campaignID.IsEmpty() && campaign->campaignID == model.campaignInProgressID) {
      SetExpansion(*campaign->data->expansion);
      ContinueCampaign(campaign);
    }
  }
}

void BarrowDataManager::OnDestroy() {
  if (isDirty || modelUnwritten) {
    serialize();
  }
}

void BarrowDataManager::writeIfDirty() {
  if (isDirty) {
    serialize();
  }
}

bool BarrowDataManager::serialize() {
  // Cleared even if the write then fails, or `Update` would try again every frame.
  // `modelUnwritten` keeps the failure in mind instead.
  isDirty = false;
  modelUnwritten = !WriteSave(modelPath, model);
  if (modelUnwritten) return false;
  // The model now holds the finished game, whose file goes unless a new game in progress has taken it over.
  if (const GamePtr filed = std::exchange(unfiledGame, nullptr);
      filed && (!gameInProgress || gameInProgress == filed)) {
    deleteGameInProgressFromDisk();
  }
  return true;
}

// Builds the game in a local pointer and publishes it only at the end, so a missing or unreadable
// file leaves no game in progress.
void BarrowDataManager::resumeGameInProgress() {
  gameInProgress = nullptr;
  if (!Exists(gameInProgressPath)) return;
  GamePtr game;
  try {
    game = std::make_shared<GameData>(ReadSave<GameData>(gameInProgressPath));
    if (game->playerData.empty() || std::ssize(game->playerData) > kMostPlayers) {
      throw runtime::JsonError("A game has one to four players.", "playerData");
    }
  } catch (const std::exception& error) {
    LogUnreadable(error);
    return;
  }

  for (const auto& entry : game->playerData) {
    // The result is ignored on purpose: an entry whose player is unknown goes on with the unnamed
    // one.
    relinkEntry(*entry);
  }
  // An encounter that cannot be linked to the content is dropped, while the game itself goes on.
  if (game->soloEncounter && game->soloEncounter->Relink(Content())) {
    SetExpansion(*game->soloEncounter->data->expansion);
  } else {
    game->soloEncounter = nullptr;
  }
  if (game->encounter && game->encounter->Relink(Content())) {
    SetExpansion(*game->encounter->data->expansion);
  } else {
    game->encounter = nullptr;
  }
  gameInProgress = std::move(game);
}

void BarrowDataManager::persistGameInProgress() {
  if (!gameInProgress) {
    deleteGameInProgressFromDisk();
  } else if (WriteSave(gameInProgressPath, *gameInProgress)) {
    // Set only after a successful write, so that the scene is not announced for a game that was
    // not saved.
    runtime::Preferences::SetString(kGameInProgressKey, edition.gameInProgressScene);
  }
}

void BarrowDataManager::clearGameInProgress() {
  // A finished game that the model does not hold yet keeps its file, so that it is not lost.
  const bool unfiled = unfiledGame && unfiledGame == gameInProgress;
  gameInProgress = nullptr;
  if (!unfiled) {
    deleteGameInProgressFromDisk();
  }
  // Comes after the pointer is cleared, so that `serialize` sees no newer game. If the write now
  // succeeds, it deletes the file that was spared above.
  if (modelUnwritten) {
    serialize();
  }
}

void BarrowDataManager::deleteGameInProgressFromDisk() {
  runtime::Preferences::DeleteKey(kGameInProgressKey);
  std::error_code error;
  // `remove` also returns false when there was no file; only a set error code is a failure.
  if (!fs::remove(gameInProgressPath, error) && error) {
    Log::Error("[BarrowDataManager] Unable to delete the game in progress: " + error.message());
  }
}

}  // namespace barrow
