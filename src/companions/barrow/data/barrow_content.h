#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companions/barrow/data/campaign_data.h"
#include "companions/barrow/data/encounter_data.h"
#include "companions/barrow/data/piece_data.h"
#include "companions/barrow/data/solo_data.h"
#include "companions/framework/views/managers.h"

namespace barrow {

inline constexpr int kMostPlayers = 4;
/// A solo game, or one for two, sets this many artifacts aside.
inline constexpr int kMostArtifactsSetAside = 2;

/// One box of the board game. It has at least one game of each kind.
struct ExpansionData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  int id = 0;
  std::string name;
  /// The picture behind an encounter.
  std::string expansionBackground;
  Links<ArtifactData> artifacts;
  std::vector<std::string> encounterFiles;
  std::vector<std::string> soloEncounterFiles;
  std::vector<std::string> soloCampaignFiles;
  std::vector<EncounterData> encounters;
  std::vector<SoloEncounterData> soloEncounters;
  std::vector<SoloCampaignData> soloCampaigns;
};

/// The authored records of one kind, by the id under which the save files know them.
template <class T>
class ContentTable : public companions::LocalDataManager<T, const T*> {
 public:
  void IngestAll(const std::vector<T>& records) {
    for (const T& record : records) {
      this->Ingest(&record);
    }
  }
  /// Null for an id below 1, which stands for none, and for an unknown one, which is logged.
  const T* Saved(int id) const { return id > 0 ? this->Get(id) : nullptr; }
};

/// All that is authored for one edition: assets/companions/FOLDER/edition.json and the files that it lists.
/// Saved state points into it.
struct BarrowContent {
  using FileReader = std::function<std::string(const std::string& file)>;

  /// Read once, and kept for as long as the runtime. Throws a JsonError that names the file and the entry.
  static const BarrowContent& Load(const std::string& folder);
  static std::unique_ptr<BarrowContent> Read(const std::string& folder, FileReader readFile);

  BarrowContent() = default;
  BarrowContent(BarrowContent&&) = default;

  /// These give null for an unknown key.
  const PlayerPieceData* FindPiece(const std::string& key) const;
  const ArtifactData* FindArtifact(const std::string& key) const;
  const BoardIconData* FindBoardIcon(const std::string& key) const;

  void Describe(MemberList& members);

  std::vector<PlayerPieceData> pieces;
  std::vector<ArtifactData> artifacts;
  std::vector<BoardPieceData> allBoardPieces;
  /// The three locations that every board has, from the way in to the far end.
  Links<BoardPieceData> stockPieces;
  Link<BoardPieceData> startingLocation;
  std::vector<BoardModuleData> allModules;
  /// The drawing under a campaign board's places.
  std::string campaignBoardArt;
  std::vector<BoardIconData> boardIcons;
  std::vector<AllyData> allies;
  std::vector<GradeValuePair> gradeValues;
  std::vector<ExpansionData> expansions;

  ContentTable<EncounterData> encounters;
  ContentTable<MonsterData> monsters;
  ContentTable<MonsterAttack> monsterAttacks;
  ContentTable<PlayerEventData> playerEventData;
  ContentTable<SoloEncounterData> soloEncounters;
  ContentTable<EnemyEventData> soloEvents;
  ContentTable<SoloQuestData> soloQuests;
  ContentTable<SoloQuestBonusData> soloBonuses;
  ContentTable<QuestPenaltyData> soloPenalties;
  ContentTable<SoloCampaignData> soloCampaigns;
  ContentTable<SoloCampaignEncounterData> soloCampaignEncounters;
  ContentTable<AllyData> allyMap;
  ContentTable<CampaignEventData> campaignEvents;
  ContentTable<BoardPieceData> boardPieces;

 private:
  void resolve(const ContentPlace& place);
  void checkCampaign(const SoloCampaignData& campaign, const ContentPlace& place) const;
  void ingest(const ExpansionData& expansion);
};

}  // namespace barrow
