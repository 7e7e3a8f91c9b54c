#pragma once

#include "data/subscriptions/subscriber.h"
#include "online/catalog/gamebox_data_component.h"

namespace runtime {
class Label;
}

namespace ldg::ui::menus {

/// A title's tile in the lobby: it counts the title's open matches, and leads to creating one.
class LodgeLobbyGameOverviewItem : public Subscriber<catalog::CatalogGameboxDataComponent> {
 public:
  /// None without a title or an alias.
  std::optional<std::string> Client() const;
  int GamesCount() const { return gamesCount; }

  void UpdateGamesCount(int delta);
  void ResetCount() { UpdateGamesCount(-gamesCount); }
  void Event_CreateGame() const;

  Ref<runtime::Label> gamesCountText;
  std::string gameCountKey = "lobby.waitingforplayers.text";

 private:
  int gamesCount = 0;
};

}  // namespace ldg::ui::menus
