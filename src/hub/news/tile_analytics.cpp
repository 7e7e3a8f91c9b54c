/*
 * Sends two separate kinds of report about tiles: one from a free function that is given the tile
 * and its link, the other from a component that follows one tile's data. The component notes its
 * position once it has data and uses it for each press. In the prompt, that position is looked up
 * in the provider's list; elsewhere it is the object's place among its siblings.
 */
#include "hub/news/tile_analytics.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/app_events.h"
#include "hub/news/provider.h"

namespace hfi::core::quillBytes {

using namespace qiv::analytics;

void ReportNewsTile(const std::string& eventType, const DataComposition& tile, const std::string& link) {
  const auto base = tile.GetOne<QuillByteTileBaseData>();
  // Designated initializers have to keep the order in which Tile declares its members.
  const AnalyticsMOTDTile::Tile values{
      .tileID = base->ID, .tileTitle = base->InternalName, .linkUrl = link, .tileType = kNewsTile};
  AnalyticsSingleton::getManager().logAnalyticsMessage(
      std::make_shared<AnalyticsMOTDTile>(eventType, values, "ldg"));
}

// A missing name is sent as an empty JSON value, so the key is there in any case.
messages::AnalyticsQuillByteTile::AnalyticsQuillByteTile(const std::string& eventType,
                                                         const std::string& displayType,
                                                         const std::string& tileID,
                                                         const std::optional<std::string>& tileName,
                                                         int priority, int position)
    : ClientAnalyticsMessage(UrlEndPoint, {{"eventType", eventType},
                                           {"displayType", displayType},
                                           {"tileID", tileID},
                                           {"tileName", tileName ? JsonValue(*tileName) : JsonValue()},
                                           {"tilePriority", priority},
                                           {"tilePosition", position}}),
      EventType(eventType),
      DisplayType(displayType),
      TileID(tileID),
      TileName(tileName),
      TilePriority(priority),
      TilePosition(position) {}

void SendQuillByteTileAnalytics::Event_SendTileClickedAnalytics() {
  if (!Model()) return;
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<messages::AnalyticsQuillByteTile>(
      "QuillByteTileClicked", displayType, Model()->ID, Model()->InternalName, Model()->Priority,
      tilePosition));
}

void SendQuillByteTileAnalytics::notePosition() {
  // Runs on enabling and on new data, since the data may be there at either moment. Once set, the
  // position is not moved by later data.
  if (Model() && tilePosition == kUnknownPosition) {
    tilePosition = getTilePosition();
  }
}

int SendQuillByteTileAnalytics::getTilePosition() const {
  if (displayType == displayTypePrompt) {
    const auto& tiles = Finder::FindOrThrow<QuillBytesProvider>().QuillBytesPromptData();
    const std::int32_t hash = Model()->GetTileHash();
    // A match with the third clone gives 2. Of several equal hashes, the first counts.
    for (int index = 0; index < tiles.Count(); ++index) {
      if (tiles[index]->GetOne<QuillByteTileBaseData>()->GetTileHash() == hash) return index;
    }
  }
  // Also reached when the prompt's list does not hold the hash.
  return sceneObject().SiblingIndex();
}

}  // namespace hfi::core::quillBytes
