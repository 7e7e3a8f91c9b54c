/*
 * Times how long a lobby takes to turn a fresh list of matches into rows that are laid out and
 * painted. The matches are made once, outside the loop. Each iteration destroys the rows, hands
 * the list to the lobby's own handler, runs a frame and paints the canvas.
 */
#include <benchmark/benchmark.h>

#include "lobby/client/ranked_game_select.h"
#include "lobby/screens/match_rows.h"
#include "runtime/scene/templates.h"
#include "support/painted_screen.h"
#include "theme/kit.h"

namespace {

using namespace theme;

/// The list of a lobby, which takes the lists that the service sends.
class ListingLobby : public qiv::src::menus::RankedGameSelect {
 public:
  using RankedGameSelect::destroyRows;
  using RankedGameSelect::HandleLobbyGameList;
};

std::vector<HFIPendingGameMetadata> OpenMatches(std::int64_t count) {
  std::vector<HFIPendingGameMetadata> matches(count);
  for (int number = 0; auto& match : matches) {
    // The fields are filled in the order written, so the type sees the number that the name has
    // just raised: the first match is "Table 1" and Casual, the second "Table 2" and Live.
    match = {.gameID = GameID::New(),
             .creatorID = AccountID::New(),
             .maximumPlayerSessionCount = 4,
             .name = "Table " + std::to_string(++number),
             .currentPlayerSessionCount = 2,
             .matchType = number % 2 == 0 ? "Live" : "Casual",
             .game = "cobalt"};
    // Follows as a step of its own because the first player is the creator, whose ID must already
    // be set.
    match.playersInGame = {{match.creatorID, "Wren+0042", {}}, {AccountID::New(), "Sorrel+1187", {}}};
  }
  return matches;
}

struct LobbyPage : PaintedScreen {
  LobbyPage() {
    // The canvas must be set in here, since Draw paints it, and the lobby before AddOpenMatches
    // takes it.
    Assemble([this] {
      const Box screen = ScreenCanvas(SceneObject::Create("Scene"), "Canvas");
      canvas = screen.Object().GetComponent<runtime::Canvas>();
      const Box page = screen.Column().Pad(kPageMargin);
      lobby = page.Add<ListingLobby>();
      lobby::AddOpenMatches(*lobby, page, runtime::TemplateOf(lobby::BuildMatchRow));
    });
    Draw();
  }

  /// From a list that has just come to its rows on screen.
  void Show(const std::vector<HFIPendingGameMetadata>& matches) {
    // With the old rows gone first, every iteration builds the full number anew.
    lobby->destroyRows();
    lobby->HandleLobbyGameList(matches);
    Draw();
  }

  Ref<ListingLobby> lobby;
};

// 1000 matches should cost at most twelve times as much as 100.
void ShowOpenMatches(benchmark::State& state) {
  LobbyPage page;
  const std::vector<HFIPendingGameMetadata> matches = OpenMatches(state.range(0));
  for (auto _ : state) {
    page.Show(matches);
  }
}
BENCHMARK(ShowOpenMatches)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
