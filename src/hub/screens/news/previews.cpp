/*
 * Routines that bring the running hub to each news screen for the screen registry. Each first
 * waits for the shelves and for the feed to answer or fail, then acts as a player would, by a tab
 * or a tile, or calls the opener, the provider or the prompters directly.
 */
#include "hub/screens/news/previews.h"

#include "hub/menu/main_nav.h"
#include "hub/news/provider.h"
#include "hub/news/tile_analytics.h"
#include "hub/news/tile_messages.h"
#include "hub/news/tiles_prompt.h"
#include "hub/screens/news/tiles_prompt.h"
#include "hub/screens/previews.h"
#include "runtime/ui/widgets/button.h"
#include "theme/screen_registry.h"

namespace hub::news {

namespace {

using namespace hfi::core::quillBytes;

// Throws when there is no provider, so it is called only once the shelves are up.
QuillBytesProvider& Provider() { return Finder::FindOrThrow<QuillBytesProvider>(); }

Routine WaitForNews() {
  co_yield WaitForShelves();
  // Giving up ends the wait too; otherwise a preview without a connection would hang here.
  co_yield WaitUntil([] { return Provider().Initialized() || Provider().HasGivenUp(); });
}

Routine ShowNews() {
  co_yield WaitForNews();
  Finder::FindOrThrow<ldg::menus::LodgeMainNav>().SimulateNewsClick();
}

Routine ShowStory() {
  co_yield ShowNews();
  // Leaves the page time to finish showing before a tile is pressed.
  co_yield WaitForSecondsRealtime(2 * theme::kShowSeconds);
  // Without the tile service there is no story to open, and the shelf says why.
  const auto tiles = runtime::FindComponentsOfType<SendQuillByteTileAnalytics>();
  if (!tiles.empty()) {
    tiles.front()->GetComponent<runtime::Button>()->onClick.Invoke();
  }
}

Routine ShowNoAlert() {
  co_yield WaitForNews();
  Finder::FindOrThrow<DisplayQuillBytesAlertOnSelect>().Event_DisplayPrompt();
}

// Hands the provider a feed made by hand. The wait comes first, so that the provider's first real
// answer cannot arrive after it.
Routine ShowAlert() {
  co_yield WaitForNews();
  messages::QuillByteTile alert;
  alert.Properties.emplace().InternalName = "Preview";
  messages::QuillByteTileType& content = alert.Properties->TileType.emplace();
  content.typeName = "alert";
  content.PrefabName = "GamesOffer";
  content.URLButtonLink = "https://store.gamelodge.example/";

  messages::QuillBytesFound feed;
  feed.Tiles = {alert};
  Provider().handle(feed);
}

Routine ShowTilesPrompt() {
  co_yield WaitForNews();
  shell::PromptTable table("news");
  AddTilesPrompt(table);
  ScopePtr scope;
  // The scope is declared outside so that it outlives the assembly, and the new objects get a
  // frame before the prompt is displayed.
  Assemble([&] { scope = shell::BuildPrompters(SceneObject::Create("Prompts"), table).menus; });
  co_yield NextFrame();
  CommandUtil::Execute(Display(scope, std::make_shared<lib::QuillBytesTilesPrompt>()));
}

}  // namespace

void RegisterNewsPreviews() {
  using theme::Screens::RegisterInApp;
  RegisterInApp("hub/News", ShowNews);
  RegisterInApp("hub/NewsStory", ShowStory);
  RegisterInApp("hub/Alert", ShowAlert);
  RegisterInApp("hub/NoAlert", ShowNoAlert);
  RegisterInApp("hub/TilesPrompt", ShowTilesPrompt);
}

}  // namespace hub::news
