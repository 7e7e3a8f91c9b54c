#pragma once

#include "content/analytics/analytics_message.h"
#include "data/subscriptions/subscriber.h"
#include "hub/news/tile_data.h"

namespace hfi::core::quillBytes {

/// Posts a "motdTile" event. Whatever has a link is reported as news, an alert too.
void ReportNewsTile(const std::string& eventType, const DataComposition& tile, const std::string& link);

namespace messages {

/// Says which tile was pressed, and where it stood.
struct AnalyticsQuillByteTile : qiv::analytics::ClientAnalyticsMessage {
  /// The name under which the collector files it.
  static constexpr const char* UrlEndPoint = "quillByteTile";

  AnalyticsQuillByteTile(const std::string& eventType, const std::string& displayType,
                         const std::string& tileID, const std::optional<std::string>& tileName, int priority,
                         int position);

  const std::string EventType;
  const std::string DisplayType;
  const std::string TileID;
  /// The tile's internal name, which a tile may lack.
  const std::optional<std::string> TileName;
  const int TilePriority;
  const int TilePosition;
};

}  // namespace messages

/// On a tile, for its button. The position that it reports is the one that its first tile had.
class SendQuillByteTileAnalytics : public Subscriber<QuillByteTileBaseData> {
 public:
  static constexpr const char* displayTypePrompt = "QuillBytePrompt";
  static constexpr const char* displayTypeLanding = "QuillByteLanding";

  void Event_SendTileClickedAnalytics();

  std::string displayType;

 private:
  static constexpr int kUnknownPosition = -1;

  void onEnable() override { notePosition(); }
  void modelChanged() override { notePosition(); }
  void notePosition();
  int getTilePosition() const;

  int tilePosition = kUnknownPosition;
};

}  // namespace hfi::core::quillBytes
