/*
 * Follows the catalog from a web request to the titles shown. A good reply is cached on disk and
 * replaces the built-in list; after a bad one the provider turns to the cache, and without a
 * usable cache to its own products. A scripted peer supplies the replies, and one test uses the
 * local services to compare the served titles with the built-in ones. The remaining tests cover
 * how descriptions, names and prices are prepared for display.
 */
#include "online/catalog/catalog.h"

#include "foundation/text/l.h"
#include "online/catalog/gamebox_renderers.h"
#include "runtime/animation/animator.h"
#include "runtime/assets/resources.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/ui/label.h"
#include "shell/status/spinner.h"
#include "support/local_services.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"
#include "theme/screen_registry.h"

namespace {

using namespace ldg::catalog;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Three entries of uneven quality: one with a field the parser does not know, one app, and one
// with a bare number as ID, which is read as the text "12".
constexpr const char* kServed = R"([ {"id": "game.cave", "name": "Cave", "alias": "cave", "extra": 1},
                                     {"id": "internal.app.emca", "alias": "old"}, {"id": 12} ])";

std::vector<std::string> Ids(const Titles& titles) {
  std::vector<std::string> ids;
  std::ranges::transform(titles, std::back_inserter(ids), &CatalogGameboxData::Id);
  return ids;
}

class CatalogTest : public RuntimeTest {
 protected:
  // Has to run before Load, because the provider takes its address from this configuration. The
  // spinner is spawned with both animators set, so that it is complete when a request uses it.
  void UseService(const std::string& address) {
    runtime::ReplaceFile(folder.Path() / "game.cfg", "CatalogURL = " + address);
    runtime::Application::SetConfigPath(folder.Path() / "game.cfg");
    auto& spinner = SpawnService<qiv::src::menus::QivSpinner>();
    spinner.Animator = Spawn<runtime::Animator>();
    spinner.NonBlockingAnimator = Spawn<runtime::Animator>();
  }

  // Replaces the built-in products with two known ones, an owned title and an unowned one with a
  // forced status. The two requests in a row must share one fetch, which the first test confirms
  // by counting.
  CatalogProvider& Load() {
    auto& provider = Spawn<CatalogProvider>();
    provider.cachedProducts = {{.Status = GameStatus::OwnedAndInstalled, .Id = "game.cave"},
                               {.Status = GameStatus::Unowned, .Id = "game.moat", .StatusForced = true}};
    provider.Request();
    provider.Request();
    EXPECT_TRUE(RunUntil([&] { return provider.Initialized(); }));
    return provider;
  }

  std::filesystem::path Cache() const { return device->folders.data / "catalog.json"; }

  TestPeer peer;
};

TEST_F(CatalogTest, AReplyIsFetchedOnceCachedAndPreferredToTheBuiltInList) {
  UseService(peer.Url("/catalog"));
  peer.Answer("/catalog", {.body = kServed});

  CatalogProvider& provider = Load();
  provider.Request();
  // Leaves time for a further request to reach the peer, so that the count of one also covers the
  // call made after loading.
  RunFrames(3);

  ASSERT_EQ(peer.Requests().size(), 1U);
  EXPECT_EQ(peer.Requests()[0].target, "/catalog?client=ldg&platform=android");
  EXPECT_EQ(runtime::ReadFile(Cache()), kServed);
  EXPECT_THAT(Ids(provider.OwnedGames()), ElementsAre("game.cave", "12"));
  // The unowned game.moat is not added to a good reply. It appears only when the provider falls
  // back, as the next test shows.
  EXPECT_THAT(provider.UnownedGames(), IsEmpty());
  ASSERT_THAT(Ids(provider.Apps()), ElementsAre("internal.app.emca"));
  // The served alias "old" is not used for this app; its ID decides the alias.
  EXPECT_EQ(provider.Apps()[0].Alias, "zephyr");
}

TEST_F(CatalogTest, AnyBadReplyFallsBackToTheCacheAndLeavesItAlone) {
  UseService(peer.Url("/catalog"));
  runtime::ReplaceFile(Cache(), kServed);
  // The first reply has a readable body but a failing status. The others cover a page that is not
  // JSON, no content, null, a truncated list, an object instead of a list, and a list whose
  // entries are not objects.
  const std::vector<services::Response> replies{{.status = 503, .body = "[]"},
                                                {.body = "<html>Sign in to this network</html>"},
                                                {.body = ""},
                                                {.body = "null"},
                                                {.body = R"([{"id": "a")"},
                                                {.body = R"({"error": "busy"})"},
                                                {.body = "[1, 2]"}};
  for (const services::Response& reply : replies) {
    SCOPED_TRACE(reply.body);
    peer.Answer("/catalog", reply);
    // The first three titles come from the cache and the last from the provider's own products.
    // The title found in both, game.cave, is listed once.
    EXPECT_THAT(Ids(Load().Data()), ElementsAre("game.cave", "internal.app.emca", "12", "game.moat"));
    EXPECT_EQ(runtime::ReadFile(Cache()), kServed);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Received error from Catalog request")));
  }
}

TEST_F(CatalogTest, OfflineWithADamagedCacheTheBuiltInListKeepsItsForcedStatuses) {
  device->reachability = runtime::NetworkReachability::NotReachable;
  // With no network and a cache that cannot be parsed, the provider's own products are the last
  // source left. A refresh must also end in this state and not stay marked as running.
  runtime::ReplaceFile(Cache(), "[{");

  CatalogProvider& provider = Load();
  RunToEnd(provider.Refresh());

  EXPECT_FALSE(provider.IsRefreshing());
  EXPECT_THAT(Ids(provider.OwnedGames()), ElementsAre("game.cave"));
  EXPECT_THAT(Ids(provider.UnownedGames()), ElementsAre("game.moat"));
}

TEST_F(CatalogTest, AFullDiskDoesNotLoseTheReply) {
  UseService(peer.Url("/catalog"));
  peer.Answer("/catalog", {.body = "[]"});
  // Puts an empty list into the cache before writing is made to fail. The second reply then has to
  // be used from memory, giving three titles, while the file keeps its old content.
  Load();
  peer.Answer("/catalog", {.body = kServed});
  runtime::FailFileOperation(runtime::FileOperation::Write);

  EXPECT_EQ(Load().Data().size(), 3U);
  EXPECT_EQ(runtime::ReadFile(Cache()), "[]");
}

TEST_F(CatalogTest, TheServiceOffersTheBuiltInTitlesAndEachHasItsArtAndText) {
  const LocalServices services;
  UseService(services.Url("/prod/commerce/v1/getgamescatalog"));
  theme::Screens::UseEnglishTexts();

  const CatalogProvider& provider = Load();

  // IDs and order must match, so a title added to one of the two lists has to be added to the
  // other, and the count of nine owned games below adjusted.
  EXPECT_EQ(Ids(provider.Data()), Ids(BuiltInTitles()));
  EXPECT_EQ(provider.OwnedGames().size(), 9U);
  const GameboxAssetsPtr assets = BuiltInAssets();
  for (const CatalogGameboxData& title : provider.Data()) {
    EXPECT_TRUE(L::Has(title.Description)) << title.Description;
    for (const std::string& path :
         {assets->GetIcon(title.Alias), assets->GetLogoArt(title.Alias), assets->GetLobbyArt(title.Alias)}) {
      EXPECT_TRUE(runtime::Resources::FindSprite(path)) << path;
    }
  }
  // The alias is lowercased for the path. An unknown alias gives the bare folder and no error.
  EXPECT_EQ(assets->GetBoxTemplate("POMELO"), "art/titles/pomelo/box");
  EXPECT_EQ(assets->GetBoxTemplate("unheard-of"), "art/titles/");
}

TEST_F(CatalogTest, ADescriptionOfAnyLengthIsShownOrLeftOutAsAKeyOrProse) {
  UseService(peer.Url("/catalog"));
  theme::Screens::UseEnglishTexts();
  // Shaped like a text key but without a text, so it must be left out. The long word has no dots
  // and counts as prose, which is shown unchanged at its full 200,000 characters.
  const std::string longKey = "catalog." + std::string(200'000, 'x') + ".description";
  const std::string longWord(200'000, 'x');
  const auto served = [](const std::string& id, const std::string& description) {
    return R"({"id": ")" + id + R"(", "description": ")" + description + R"("})";
  };
  peer.Answer("/catalog",
              {.body = "[" + served("key", "catalog.tundra.description") + "," + served("new", longKey) +
                       "," + served("word", longWord) + "," + served("prose", "Sail the seas.") + "]"});
  const Titles titles = Load().Data();
  ASSERT_THAT(Ids(titles), testing::IsSupersetOf({"key", "new", "word", "prose"}));

  std::map<std::string, std::string> shown;
  for (const CatalogGameboxData& title : titles) {
    auto& provider = Spawn<hfi::core::data::composition::subscription::SubscriptionProvider>();
    auto& renderer =
        provider.sceneObject().AddComponent<ldg::ui::gamebox::CatalogGameboxDescriptionRenderer>();
    renderer.descriptionText = provider.sceneObject().AddComponent<runtime::RichLabel>();
    provider.SetData(CatalogGameboxDataComponent(title, "", ldg::ui::shelf::Shelf::Shop).ToComposition());
    // The renderer fills its label in a frame after the data has been set, so reading the text
    // earlier would miss it.
    RunFrames();
    shown[title.Id] = renderer.descriptionText->Text();
  }
  EXPECT_EQ(shown["key"], L::LT("catalog.tundra.description"));
  // If the text were missing and the lookup returned the key itself, the line above would still
  // pass. This one rules that out.
  EXPECT_NE(shown["key"], "catalog.tundra.description");
  EXPECT_EQ(shown["new"], "");
  EXPECT_EQ(shown["word"], longWord);
  EXPECT_EQ(shown["prose"], "Sail the seas.");
}

TEST_F(CatalogTest, TitlesSortWithoutTheirArticles) {
  // "The Castle" and "castle" are equal once the article and the capitals are ignored, so they
  // keep the order in which they were given. "A Bridge" sorts under B and comes first.
  const Titles sorted = SortedByName({{.Id = "cave", .Name = "Cave"},
                                      {.Id = "castle", .Name = "The Castle"},
                                      {.Id = "same", .Name = "castle"},
                                      {.Id = "bridge", .Name = "A Bridge"}});
  EXPECT_THAT(Ids(sorted), ElementsAre("bridge", "castle", "same", "cave"));
}

TEST_F(CatalogTest, OnlyDollarPricesGetASign) {
  // The entry has prices and nothing else, and is still accepted.
  const auto titles =
      ParseCatalog(R"([{"price": {"USD": {"current": "4.99", "retail": "9.99"}, "EUR": {"current": "5"}}}])");
  const CatalogGameboxDataComponent title(titles.value().at(0), "", ldg::ui::shelf::Shelf::Shop);

  EXPECT_EQ(title.GetCurrentPrice("USD"), "$4.99");
  EXPECT_EQ(title.GetRetailPrice("USD"), "$9.99");
  EXPECT_EQ(title.GetCurrentPrice("EUR"), "5");
  // A currency without a retail price, or one that is not listed at all, gives no value, not an
  // empty text or zero.
  EXPECT_EQ(title.GetRetailPrice("EUR"), std::nullopt);
  EXPECT_EQ(title.GetCurrentPrice("GBP"), std::nullopt);
}

}  // namespace
