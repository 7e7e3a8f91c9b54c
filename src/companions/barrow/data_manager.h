#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "companions/barrow/data/barrow_content.h"
#include "companions/barrow/model/barrow_model.h"
#include "companions/framework/views/managers.h"

namespace barrow {

/// What sets the two boxes' data apart.
struct Edition {
  /// Below assets/companions.
  const char* contentFolder;
  const char* modelFileName;
  const char* gameInProgressFileName;
  /// The scene that the app reopens while a game is in progress.
  const char* gameInProgressScene;
};

inline constexpr Edition kBarrowEdition{"barrow", "barrow.json", "barrow_game_in_progress.json", "barrow"};
inline constexpr Edition kAdriftEdition{"barrowadrift", "barrow_adrift.json",
                                        "barrow_adrift_game_in_progress.json", "barrow_adrift"};

/// Owns all that a Barrow scene knows and remembers: the roster, the history, the campaigns and the game in
/// progress. It reads both files when it starts, and writes the model at most once a frame after `MarkDirty`.
class BarrowDataManager : public companions::DataManager {
 public:
  static constexpr int ESCAPED_BONUS = 20;
  /// An encounter for several players draws this many events, and at most one of this much threat or more.
  static constexpr int numOfEvents = kNumOfEvents;
  static constexpr int threatThreshold = kThreatThreshold;
  /// From this turn of a game alone on, quests are a turn shorter.
  static constexpr int turnReductionThreshold = SoloEncounter::kTurnReductionThreshold;

  explicit BarrowDataManager(const Edition& edition = kBarrowEdition) : edition(edition) {}

  /// The one in `Managers`, which `Data()` also gives.
  static BarrowDataManager& Get();

  const BarrowContent& Content() const { return BarrowContent::Load(edition.contentFolder); }
  /// Throws for an unknown key; `Content().FindArtifact` does not.
  const ArtifactData& getArtifactDataForKey(const std::string& key) const;
  void SetExpansion(const ExpansionData& expansion);
  void MarkDirty() { isDirty = true; }

  // The roster

  void addPlayer(const PlayerPtr& player);
  bool playerNameAvailable(const std::string& name) const;
  /// The unnamed player for the empty id, and null for an unknown one.
  PlayerPtr FindPlayer(const ItemID& id) const;

  void persistPlayerSelection(const ItemID& playerID, const std::string& colorKey);
  void clearPlayerSelection(const std::string& colorKey);
  void persistSoloPlayerSelection(const ItemID& playerID, const std::string& colorKey);
  void clearSoloPlayerSelection();
  /// Who sat there last, which may be the unnamed player; null for nobody who is still known.
  PlayerPtr RememberedPlayer(const std::string& colorKey) const;
  PlayerPtr RememberedSoloPlayer() const;
  std::string RememberedSoloColor() const;

  // The game in progress

  void startNewGame(const std::vector<PlayerInitData>& players);
  void InitializeEncounter(const EncounterData& encounterData);
  void InitializeSoloEncounter(const SoloEncounterData& encounterData);
  /// A quest for the encounter's turn, with its time already varied.
  std::shared_ptr<SoloQuest> rollForQuest(const SoloEncounter& encounter) const {
    return encounter.rollForQuest();
  }
  /// Distinct ones of the selected expansion.
  std::vector<const ArtifactData*> getRandomArtifacts(int count) const;
  /// The first player's, or else the campaign's, or else null.
  const PlayerPieceData* getCurrentPlayerPiece() const;

  void persistGameInProgress() override;
  void clearGameInProgress() override;
  void deleteGameInProgressFromDisk() override;
  void resumeGameInProgress();
  /// Files the game in the history. It stays `gameInProgress` until it is cleared. When the model cannot be
  /// written, the game's own file stays, and goes only once a later write of the model holds the game.
  void saveGameInProgress();

  void calculateTotalScore(PlayerGameData& entry) const;
  /// What the entry still lacks, as a finished text; empty when it is complete.
  std::string dataIsValid(const PlayerGameData& entry) const;

  // Campaigns

  bool soloCampaignNameAvailable(const std::string& name) const;
  /// Gives a new campaign its first encounter, and lists it.
  void InitializeSoloCampaign(const CampaignPtr& campaign);
  void InitializeSoloCampaignEncounter(SoloCampaign& campaign,
                                       const SoloCampaignEncounterData& encounterData);
  void ResetCurrentCampaignEncounter(SoloCampaign& campaign);
  /// From now on, each change of its current encounter is saved. Call it again when that is replaced.
  void ContinueCampaign(CampaignPtr campaign);
  void DiscontinueCampaign();
  void DeleteCampaign(const SoloCampaign& campaign);
  void CompleteCampaign(CampaignPtr campaign);

  Edition edition;
  std::filesystem::path modelPath;
  std::filesystem::path gameInProgressPath;

  BarrowModel model;
  /// Sits wherever no name was chosen, and is not on the roster.
  PlayerPtr unnamedPlayer;
  /// The unnamed player, and then the roster in its order.
  OrderedMap<ItemID, PlayerPtr> playerMap;
  GamePtr gameInProgress;
  CampaignPtr campaignInProgress;
  /// The first, until another is chosen.
  const ExpansionData* selectedExpansion = nullptr;
  GameMode currentMode = GameMode::Multiplayer;
  /// When set, it opens every encounter for several players.
  const PlayerEventData* testEvent = nullptr;

 private:
  void Start() override;
  void Update() override { writeIfDirty(); }
  /// Tries once more to write a model that could not be written.
  void OnDestroy() override;

  void loadModel();
  void loadRoster();
  void loadCampaigns();
  void writeIfDirty();
  bool serialize();

  /// What the history keeps of a finished game: no encounter, nothing of its set-up, and nothing scored by a
  /// lost player.
  static void sanitizeGameDataForSerialization(GameData& game);
  /// False when the player is not known.
  bool relinkEntry(PlayerGameData& entry) const;
  void initializeGameData(const GamePtr& game) const;
  PlayerPtr playerInPreference(const std::string& key) const;

  Subscription encounterChanges;
  bool isDirty = false;
  /// The last write of the model failed: the next change, clearing the game and leaving the scene try again.
  bool modelUnwritten = false;
  /// Finished, but not yet in a model that was written.
  GamePtr unfiledGame;
};

inline BarrowDataManager& Data() { return BarrowDataManager::Get(); }

}  // namespace barrow
