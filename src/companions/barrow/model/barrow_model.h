#pragma once

#include <optional>
#include <vector>

#include "companions/barrow/model/solo_campaign.h"
#include "runtime/json/json_value.h"

namespace barrow {

/// The campaigns that can be played. Saved ones that cannot are hidden, and are written back as they came.
class CampaignList {
 public:
  auto begin() const { return campaigns.begin(); }
  auto end() const { return campaigns.end(); }
  std::size_t size() const { return campaigns.size(); }
  bool empty() const { return campaigns.empty(); }

  void Add(CampaignPtr campaign) { campaigns.push_back(std::move(campaign)); }
  void Remove(const SoloCampaign& campaign);

  static CampaignList ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const;
  /// Until this is called, a list that was read is empty.
  void Relink(const BarrowContent& content);

 private:
  std::vector<CampaignPtr> campaigns;
  std::vector<runtime::JsonValue> unresolved;
};

/// All that an edition remembers, apart from the game in progress.
struct BarrowModel {
  void Describe(MemberList& members);
  void OnAfterRead();

  /// Newest first.
  std::vector<GamePtr> games;
  /// Oldest first.
  std::vector<PlayerPtr> players;
  CampaignList soloCampaigns;
  CampaignList completedSoloCampaigns;
  std::optional<ItemID> campaignInProgressID;
};

}  // namespace barrow
