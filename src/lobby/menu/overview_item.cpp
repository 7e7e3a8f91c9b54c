/*
 * Derives a tile's client code from its title's alias, keeps its count and label in step, and
 * passes game creation on to the lobby menu.
 */
#include "lobby/menu/overview_item.h"

#include "foundation/text/l.h"
#include "lobby/menu/lodge_lobby_select_menu.h"
#include "runtime/ui/label.h"

namespace ldg::ui::menus {

std::optional<std::string> LodgeLobbyGameOverviewItem::Client() const {
  if (!Model() || Model()->Alias().empty()) return std::nullopt;
  return lobby::ClientCode(Model()->Alias());
}

void LodgeLobbyGameOverviewItem::UpdateGamesCount(int delta) {
  // Negative deltas count down: 3 with -1 gives 2.
  gamesCount += delta;
  gamesCountText->SetText(L::LT(gameCountKey, gamesCount));
}

void LodgeLobbyGameOverviewItem::Event_CreateGame() const {
  Finder::FindOrThrow<LodgeLobbySelectMenu>().CreateGame(Model()->Alias());
}

}  // namespace ldg::ui::menus
