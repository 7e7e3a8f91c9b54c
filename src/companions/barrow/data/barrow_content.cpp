/*
 * Reads an edition's content from files, ties the records together and checks them before they are
 * used. Load keeps one finished object for each folder; on the first request Read takes in
 * edition.json, and resolve then binds names to records, brings in the game files that the
 * expansions list and checks the campaigns. At the end the nested records are gathered by kind.
 * Records point at one another inside the same object, so resolving waits until the object has its
 * final place, and the record lists must not change afterwards.
 */
#include "companions/barrow/data/barrow_content.h"

#include <map>

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/rules/encounter_artifacts.h"
#include "companions/barrow/rules/scoring_criteria.h"
#include "companions/barrow/rules/triggers.h"

namespace barrow {
namespace {

constexpr int kStockPieces = 3;

// A linear search: the first record with the key wins, and an unknown key gives null.
template <class T>
const T* FindByKey(const std::vector<T>& records, const std::string& key) {
  const auto found = std::ranges::find(records, key, &T::key);
  return found == records.end() ? nullptr : &*found;
}

// An empty list of files is an error, so an expansion needs at least one game of each kind. The
// games keep the address of the expansion as it lies now, so it must not move after this.
template <class T>
void ResolveGames(const ContentPlace& place, const std::vector<std::string>& files, std::vector<T>& games,
                  const ExpansionData& expansion) {
  place.Require(!files.empty(), "There are none.");
  place.ResolveFiles(files, games);
  for (T& game : games) {
    game.expansion = &expansion;
  }
}

}  // namespace

// The games themselves are not listed, since Resolve fills them from the files named here.
void ExpansionData::Describe(MemberList& members) {
  members.Add("id", id).Add("name", name).Add("expansionBackground", expansionBackground);
  members.Add("artifacts", artifacts).Add("encounterFiles", encounterFiles);
  members.Add("soloEncounterFiles", soloEncounterFiles).Add("soloCampaignFiles", soloCampaignFiles);
}

void ExpansionData::Resolve(const ContentPlace& place) {
  place.RequireArt(expansionBackground);
  place.Bind("artifacts", artifacts);
  // The comparison is strict, so at least one artifact is left when the most that can be set aside
  // are gone.
  place.At("artifacts").Require(std::ssize(artifacts) > kMostArtifactsSetAside, "Too few to set two aside.");
  ResolveGames(place.At("encounterFiles"), encounterFiles, encounters, *this);
  ResolveGames(place.At("soloEncounterFiles"), soloEncounterFiles, soloEncounters, *this);
  ResolveGames(place.At("soloCampaignFiles"), soloCampaignFiles, soloCampaigns, *this);
}

const BarrowContent& BarrowContent::Load(const std::string& folder) {
  struct Loaded {
    std::map<std::string, std::unique_ptr<BarrowContent>> byFolder;
  };
  // The slot exists before the reading starts. If Read throws, it stays null and the next call
  // tries again.
  std::unique_ptr<BarrowContent>& content = Static<Loaded>().byFolder[folder];
  if (!content) {
    content = Read(folder, companions::detail::ReadCompanionFile);
  }
  return *content;
}

std::unique_ptr<BarrowContent> BarrowContent::Read(const std::string& folder, FileReader readFile) {
  // These run on each Read, thus again for every further folder, so registering twice must do no
  // harm.
  RegisterTriggers();
  RegisterScoringCriteria();
  RegisterEncounterArtifacts();
  RegisterSetupConditionals();

  const std::string file = folder + "/edition.json";
  ContentNames names{.readFile = std::move(readFile)};
  const ContentPlace place(companions::ContentCheck(file), names);
  // The object goes to the heap before resolve runs, since resolve stores addresses of its
  // records, such as each game's expansion.
  auto content = std::make_unique<BarrowContent>(place.Read<BarrowContent>(file));
  content->resolve(place);
  return content;
}

const PlayerPieceData* BarrowContent::FindPiece(const std::string& key) const {
  return FindByKey(pieces, key);
}

const ArtifactData* BarrowContent::FindArtifact(const std::string& key) const {
  return FindByKey(artifacts, key);
}

const BoardIconData* BarrowContent::FindBoardIcon(const std::string& key) const {
  return FindByKey(boardIcons, key);
}

void BarrowContent::Describe(MemberList& members) {
  members.Add("pieces", pieces).Add("artifacts", artifacts).Add("allBoardPieces", allBoardPieces);
  members.Add("stockPieces", stockPieces).Add("startingLocation", startingLocation);
  members.Add("allModules", allModules).Add("campaignBoardArt", campaignBoardArt);
  members.Add("boardIcons", boardIcons).Add("allies", allies);
  members.Add("gradeValues", gradeValues).Add("expansions", expansions);
}

void BarrowContent::resolve(const ContentPlace& place) {
  place.At("pieces").RequireBetween(static_cast<int>(pieces.size()), 2, kMostPlayers);
  place.ResolveAll("pieces", pieces);
  place.ResolveAll("artifacts", artifacts);
  place.ResolveAll("allBoardPieces", allBoardPieces);
  place.At("stockPieces").RequireBetween(static_cast<int>(stockPieces.size()), kStockPieces, kStockPieces);
  place.Bind("stockPieces", stockPieces);
  place.Bind("startingLocation", startingLocation);
  // Compares pointers, so the stock pieces and the starting location both have to be bound first.
  place.At("startingLocation").Require(Contains(stockPieces, startingLocation), "It must be a stock piece.");
  // Counts modules and not their sides, since a module can lie on a board just once.
  place.At("allModules").Require(std::ssize(allModules) >= kBoardSlots, "Too few to fill a board.");
  place.ResolveAll("allModules", allModules);
  place.RequireArt(campaignBoardArt);
  place.ResolveAll("boardIcons", boardIcons);
  place.ResolveAll("allies", allies);
  place.At("gradeValues").Require(!gradeValues.empty(), "There are none.");
  place.ResolveAll("gradeValues", gradeValues);
  place.At("expansions").Require(!expansions.empty(), "There are none.");
  place.ResolveAll("expansions", expansions);

  // Needs the stock pieces, modules and expansions resolved, because checkCampaign compares their
  // pointers. An expansion's campaigns are checked before its records are gathered.
  for (const ExpansionData& expansion : expansions) {
    for (const SoloCampaignData& campaign : expansion.soloCampaigns) {
      checkCampaign(campaign, place);
    }
    ingest(expansion);
  }
  allyMap.IngestAll(allies);
  boardPieces.IngestAll(allBoardPieces);
}

/// A chapter that waits for the player at a place which is not on its board could never be finished.
void BarrowContent::checkCampaign(const SoloCampaignData& campaign, const ContentPlace& place) const {
  for (std::size_t index = 0; index < campaign.encounters.size(); ++index) {
    const SoloCampaignEncounterData& chapter = campaign.encounters[index];
    // Pieces on the chapter's board and the stock pieces both count. The message is formatted even
    // when the check passes, so the piece must not be null.
    const auto requireOnBoard = [&](const BoardPieceData* piece, const ContentPlace& entry) {
      entry.Require(Contains(chapter.boardPieces, piece) || Contains(stockPieces, piece),
                    fmt::format("\"{}\" is not on this chapter's board.", piece->key));
    };
    // Files and chapters run in parallel, so a chapter's index also finds the file to name in a
    // message.
    const ContentPlace file = place.InFile(campaign.encounterFiles[index]);
    // The table holds one side of each module, so a board cannot ask for both.
    std::vector<const BoardModuleData*> laid;
    for (std::size_t slot = 0; slot < chapter.boardPieces.size(); ++slot) {
      const BoardPieceData* piece = chapter.boardPieces[slot];
      const auto module = std::ranges::find_if(allModules, [&](const BoardModuleData& each) {
        return each.sideA == piece || each.sideB == piece;
      });
      const ContentPlace entry = file.At("boardPieces", slot);
      // Has to come first and stop an unknown piece, because the next check dereferences the
      // iterator.
      entry.Require(module != allModules.end(), fmt::format("\"{}\" is no side of a module.", piece->key));
      // For a module with sides A and B, a board that lists A and B finds the same module twice,
      // and the second slot is refused. Listing A twice is refused too.
      entry.Require(!Contains(laid, &*module),
                    fmt::format("\"{}\" is the other side of a module that this board has.", piece->key));
      laid.push_back(&*module);
    }
    if (chapter.startingLocationOverride) {
      requireOnBoard(chapter.startingLocationOverride, file.At("startingLocationOverride"));
    }
    for (std::size_t event = 0; event < chapter.events.size(); ++event) {
      for (const auto& trigger : chapter.events[event].triggers) {
        for (const BoardPieceData* piece : trigger->NamedLocations()) {
          requireOnBoard(piece, file.At("events", event));
        }
      }
    }
  }
}

// Flattens the nesting, so that records from every expansion lie together by kind.
void BarrowContent::ingest(const ExpansionData& expansion) {
  encounters.IngestAll(expansion.encounters);
  for (const EncounterData& encounter : expansion.encounters) {
    // An encounter has a single monster, so its address is passed instead of a list.
    monsters.Ingest(&encounter.monster);
    monsterAttacks.IngestAll(encounter.monster.monsterAttacks);
    playerEventData.IngestAll(encounter.events);
  }
  soloEncounters.IngestAll(expansion.soloEncounters);
  for (const SoloEncounterData& encounter : expansion.soloEncounters) {
    soloQuests.IngestAll(encounter.quests);
    soloBonuses.IngestAll(encounter.bonuses);
    soloEvents.IngestAll(encounter.enemyEvents);
    soloPenalties.IngestAll(encounter.penalties);
  }
  soloCampaigns.IngestAll(expansion.soloCampaigns);
  for (const SoloCampaignData& campaign : expansion.soloCampaigns) {
    soloCampaignEncounters.IngestAll(campaign.encounters);
    for (const SoloCampaignEncounterData& chapter : campaign.encounters) {
      campaignEvents.IngestAll(chapter.events);
    }
  }
}

}  // namespace barrow
