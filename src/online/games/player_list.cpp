/*
 * Rebuilds a list of players from a row template, replacing all rows on each call.
 */
#include "online/games/player_list.h"

namespace amber {

void PlayerListRenderer::Init(const std::vector<PlayerListData>& listData) {
  // The exchange empties the member first, so it keeps no references to destroyed rows.
  for (const auto& row : std::exchange(renderers, {})) {
    if (row) {
      Destroy(row->sceneObject());
    }
  }
  for (const PlayerListData& data : listData) {
    PlayerListRendererView& row = Instantiate(*listItemTemplate, container);
    renderers.emplace_back(row);
    row.sceneObject().SetActive(true);
    row.Init(data);
  }
}

}  // namespace amber
