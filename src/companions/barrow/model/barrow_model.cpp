/*
 * Saved campaigns are loaded in two steps. `ReadJson` only parks the raw records in `unresolved`,
 * and `Relink` later turns each one into a campaign or parks it again. `WriteJson` puts both
 * groups into one array, so a record that cannot be restored is still there after the next save.
 * `BarrowModel` names its saved members and drops null games and players after a read.
 */
#include "companions/barrow/model/barrow_model.h"

#include "runtime/json/json.h"

namespace barrow {
namespace {

using runtime::JsonValue;

// Null stands for both ways to fail: a record that parses but does not relink, and one that raises
// `JsonError`.
CampaignPtr Restore(const JsonValue& record, const BarrowContent& content) {
  try {
    const auto campaign = runtime::FromJsonValue<CampaignPtr>(record, runtime::JsonDialect::Fields);
    if (campaign && *campaign && (*campaign)->Relink(content)) return *campaign;
    Log::Warning("[BarrowDataManager] A saved campaign does not match the content, and is set aside.");
  } catch (const runtime::JsonError& error) {
    Log::Warning(std::string("[BarrowDataManager] A saved campaign is damaged, and is set aside: ") +
                 error.what());
  }
  return nullptr;
}

}  // namespace

void CampaignList::Remove(const SoloCampaign& campaign) {
  std::erase_if(campaigns, [&](const CampaignPtr& listed) { return listed.get() == &campaign; });
}

CampaignList CampaignList::ReadJson(runtime::JsonReader& reader) {
  CampaignList list;
  list.unresolved = runtime::JsonForm<std::vector<JsonValue>>::Read(reader);
  return list;
}

void CampaignList::WriteJson(runtime::JsonWriter& writer) const {
  writer.BeginArray();
  for (const JsonValue& record : unresolved) {
    writer.WriteAny(record);
  }
  for (const CampaignPtr& campaign : campaigns) {
    runtime::JsonForm<SoloCampaign>::Write(writer, *campaign);
  }
  writer.EndArray();
}

void CampaignList::Relink(const BarrowContent& content) {
  // The member is emptied before the loop, so failed records can be pushed back without disturbing
  // the walk. Three records of which one fails add two campaigns and leave one parked.
  for (JsonValue& record : std::exchange(unresolved, {})) {
    if (CampaignPtr campaign = Restore(record, content)) {
      Add(std::move(campaign));
    } else {
      unresolved.push_back(std::move(record));
    }
  }
}

void BarrowModel::Describe(MemberList& members) {
  members.Add("games", games).Add("players", players).Add("soloCampaigns", soloCampaigns);
  members.Add("completedSoloCampaigns", completedSoloCampaigns)
      .Add("campaignInProgressID", campaignInProgressID);
}

void BarrowModel::OnAfterRead() {
  std::erase(games, nullptr);
  std::erase(players, nullptr);
}

}  // namespace barrow
