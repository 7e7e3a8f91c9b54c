/*
 * Checks what the player sees of the news: the list with its large story, the subpages, the alert
 * dialog, the pips on the tabs and the prompt with three stories. Each test loads a feed, opens a
 * screen through the tabs and finds tiles by the text they show. Pictures are told apart by their
 * width, and what was reported by the recorded analytics. Several tests load the hub more than
 * once, since the records of seen tiles are kept in the preferences and decide what opens or
 * lights up at the next load.
 */
#include <fmt/format.h>

#include <filesystem>
#include <limits>

#include "foundation/lookup/game_managers.h"
#include "hub/news/dialogs.h"
#include "hub/news/news_test.h"
#include "hub/news/pips.h"
#include "hub/news/tile_renderers.h"
#include "hub/news/tiles_prompt.h"
#include "hub/screens/news/tiles_prompt.h"
#include "runtime/assets/resources.h"
#include "shell/fixed_broadcast.h"

namespace {

using namespace hfi::core::quillBytes;
using feed::Bundle;
using nlohmann::json;
using testing::ElementsAre;

class NewsScreensTest : public NewsTest {
 protected:
  static QuillBytesPips& Pips() { return Finder::FindOrThrow<QuillBytesPips>(); }
  static DialogRenderer& NewsDialog() { return *Menu().news.dialog; }
  static DialogRenderer& AlertDialog() { return *Menu().promos.dialog; }
  // The tab has no handle of its own here, so it is reached as the parent of its pip.
  static SceneObject& PromosTab() { return *Pips().alertPip->Parent(); }

  // Climbs from the label with this text to the object that carries the tile's data. The text must
  // be on the screen, as the result is dereferenced without a check.
  static SceneObject& TileOf(const std::string& title) {
    return Shown(title)->GetComponentInParent<SubscriptionProvider>()->sceneObject();
  }
  // Gives 0 when there is no sprite, so a missing picture fails a comparison instead of ending the
  // test. The server's usual picture is 8 wide.
  static float PictureWidthIn(const SceneObject& view) {
    const auto sprite = view.GetComponentInChildren<theme::PictureView>()->GetSprite();
    return sprite ? sprite->Width() : 0;
  }
  // Loads the four stories before the prompt is built and displayed, since the prompt takes its
  // tiles from them. The caller gets the prompt back to ask whether it has been resolved.
  std::shared_ptr<lib::QuillBytesTilesPrompt> ShowTilesPrompt() {
    LoadNews({feed::News("a"), feed::News("b"), feed::News("c"), feed::News("d")});
    shell::PromptTable table("news");
    hub::news::AddTilesPrompt(table);
    Assemble([&] { promptScope = shell::BuildPrompters(SceneObject::Create("Prompts"), table).menus; });
    RunFrames();
    auto prompt = std::make_shared<lib::QuillBytesTilesPrompt>();
    Start(Display(promptScope, prompt));
    RunTransition();
    return prompt;
  }
  // The loader puts a banner below its own object, so its number of children tells whether one was
  // built.
  static int BannerCount() {
    return AlertDialog().GetComponentInChildren<QuillBytesPrefabLoader>()->sceneObject().ChildCount();
  }

  // Kept in the fixture, so that the prompts' scope lives on after ShowTilesPrompt() has returned.
  ScopePtr promptScope;
};

TEST_F(NewsScreensTest, TheLargeTileGoesToAFeaturedStoryThenToTheLowestPriorityThenToTheEarliest) {
  const auto story = [](const char* id, int priority, bool featured) {
    return feed::News(id, featured ? json{{"featuredImage", Bundle("wide")}} : json::object(),
                      {{"priority", priority}});
  };
  // In the first case "b" wins as featured although its priority is 5 against 1. The second is a
  // tie, which goes to the earlier story, and in the last, with nothing featured, priority 1 beats
  // 2.
  const std::vector<std::pair<Tiles, std::string>> cases = {
      {{story("a", 1, false), story("b", 5, true)}, "b"},
      {{story("a", 5, true), story("b", 5, true)}, "a"},
      {{story("a", 5, true), story("b", 1, false)}, "a"},
      {{story("a", 2, false), story("b", 1, false)}, "b"},
  };
  for (const auto& [tiles, featured] : cases) {
    LoadNews(tiles);
    Choose(Nav().news);
    EXPECT_EQ(TileOf(featured).Name(), "Featured");
    EXPECT_EQ(TileOf(featured == "a" ? "b" : "a").Name(), "Tile");
  }
}

TEST_F(NewsScreensTest, OnATallerScreenTheRowsEndWithTheLargeStoryUnlessTheyWouldStretchTooFar) {
  device->display.width = 2048;
  device->display.height = 1536;
  const auto bottomOf = [](const std::string& title) {
    // Screen coordinates grow upwards, so the smallest y is the bottom edge.
    return runtime::RectTransform::Of(TileOf(title))->ScreenRect().Min().y;
  };
  LoadNews({feed::News("a"), feed::News("b"), feed::News("c"), feed::News("d"), feed::News("e")});
  Choose(Nav().news);
  // With five stories "a" is the large one and "e" the last row beside it; their bottom edges may
  // differ by one pixel.
  EXPECT_NEAR(bottomOf("e"), bottomOf("a"), 1);

  // One row beside the large story keeps the shape of a row.
  LoadNews({feed::News("a"), feed::News("b")});
  Choose(Nav().news);
  const float rowHeight = runtime::RectTransform::Of(TileOf("b"))->ScreenRect().height;
  // A single row could be stretched to the full height of the large story to end level with it. It
  // must stay below a third of that height.
  EXPECT_LT(rowHeight, runtime::RectTransform::Of(TileOf("a"))->ScreenRect().height / 3);
}

TEST_F(NewsScreensTest, UnderASettingNamespaceTheStoriesShowThePicturesCachedForIt) {
  // Set before the hub is loaded, because the provider's picture folder takes the namespace into
  // its name.
  Prefs().SettingNamespace.SetWithoutSave("beta");
  peer.Answer("/images/pictures/b.svg", {.body = feed::Picture(16)});
  const std::string folder = LoadNews({feed::News("a"), feed::News("b")}).ImageDirectoryPath();
  EXPECT_EQ(std::filesystem::path(folder).filename(), "Images_beta");
  Choose(Nav().news);
  EXPECT_EQ(PictureWidthIn(TileOf("a")), 8);
  // "b" is served a picture of width 16 and "a" the usual one of 8, so a picture from the wrong
  // file would be noticed.
  EXPECT_EQ(PictureWidthIn(TileOf("b")), 16);
}

TEST_F(NewsScreensTest, EachTileFindsItsShippedPictureUnderItsOwnRenderersName) {
  // The large tile looks up "<token>_default" in the asset named by the token; a row, the "Default" sprite of
  // the picture's own asset.
  for (const auto& [asset, sprite, width] :
       {std::tuple{"lighthouse", "lighthouse_default", 24},
        {"harbour_quillbyte_png", "harbour_quillbyte_png_Default", 40}}) {
    // The widths 24 and 40 differ from the 8 of a downloaded picture, so the checks below show
    // that the shipped sprite was used and which of the two it was.
    runtime::Resources::RegisterSprite(
        std::string(asset) + "/" + sprite,
        std::make_shared<runtime::Sprite>(sprite, std::make_shared<runtime::Texture>(width, 2)));
  }
  LoadNews(
      {feed::News("a", {{"mainImageHorizontal", Bundle("pictures/a.svg", "lighthouse")}}),
       feed::News("b", {{"mainImageHorizontal", Bundle("pictures/b.svg", "harbour")}}, {{"priority", 1}})});
  Choose(Nav().news);
  EXPECT_EQ(TileOf("a").Name(), "Featured");
  EXPECT_EQ(PictureWidthIn(TileOf("a")), 24);
  EXPECT_EQ(PictureWidthIn(TileOf("b")), 40);
}

TEST_F(NewsScreensTest, TheSubpageShowsEachStoryWithItsOwnTextPictureAndLink) {
  peer.Answer("/images/wide", {.body = feed::Picture(32)});
  peer.Answer("/images/pictures/b.svg", {.body = feed::Picture(16)});
  // Story "a" has a featured picture but no horizontal one, a description without any words, and
  // no link. Story "b" has a link and the usual texts.
  LoadNews({feed::News("a", {{"featuredImage", Bundle("wide")},
                             {"mainImageHorizontal", nullptr},
                             {"subPageDescription", Bundle("<p></p>")}}),
            feed::News("b", {{"urlButtonLink", "https://example.test/b"}})});
  Choose(Nav().news);
  // In the list, the large tile shows the featured picture, 32 wide; on its subpage below, the
  // same story shows its subpage picture, 8 wide.
  EXPECT_EQ(PictureWidthIn(TileOf("a")), 32);

  Choose(Shown("a"));
  EXPECT_FALSE(Shown("Learn more"));
  EXPECT_EQ(PictureWidthIn(TileOf("All about a")), 8);
  Press(KeyCode::Escape);
  RunTransition();

  Choose(Shown("b"));
  EXPECT_TRUE(Shown("The story of b"));
  EXPECT_EQ(PictureWidthIn(TileOf("All about b")), 16);
  Choose(Shown("Learn more"));
  EXPECT_THAT(device->openedUrls, ElementsAre("https://example.test/b"));

  // Coming back to the news shows the list again, and reports nothing twice.
  Choose(Nav().collection);
  Choose(Nav().news);
  EXPECT_TRUE(Shown("b"));
  EXPECT_FALSE(Shown("All about b"));
  // Both stories are reported as shown once, though the list was opened twice. The order is that
  // of the player's steps, with the click on the link as the last event.
  EXPECT_THAT(analytics.events, ElementsAre("MOTDTileShown a", "MOTDTileShown b", "MOTDTileClicked a",
                                            "MOTDTileClicked b", "MOTDTileLinkClicked b"));
}

TEST_F(NewsScreensTest, RightFromAStorysLinkStaysInTheStoryRatherThanDroppingToTheBar) {
  // Enough of a story that its link lies low on the page, as far down as the bar's buttons at the right.
  std::string paragraphs;
  for (int i = 0; i < 12; ++i) {
    paragraphs += "<p>Every table keeps its own pace, and this story tells of one of them.</p>";
  }
  LoadNews({feed::News(
      "b", {{"urlButtonLink", "https://example.test/b"}, {"subPageDescription", Bundle(paragraphs)}})});
  Choose(Nav().news);
  Choose(Shown("b"));
  const Ref<SceneObject> link =
      Shown("Learn more")->GetComponentInParent<runtime::Selectable>()->sceneObject();
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  link->GetComponent<runtime::Selectable>()->Select();
  RunSeconds(0.5);
  Press(KeyCode::PadRight);
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  // The selection may be empty after a wrong move, so its path is read only if there is one.
  EXPECT_EQ(selected, link) << (selected ? selected->Path() : "");
}

TEST_F(NewsScreensTest, ADialogThatWasLeftByGoingBackIsBuiltAgain) {
  LoadNews({feed::News("a"), feed::Alert("Sale")});
  // The alert has opened by itself after loading, so it has to be left before the news can be
  // chosen.
  AlertDialog().GoBack();
  RunTransition();
  Choose(Nav().news);
  NewsDialog().GoBack();
  RunTransition();
  EXPECT_FALSE(Shown("a"));

  Choose(Nav().news);
  EXPECT_TRUE(Shown("a"));
  // The alert was left by going back as well, and must be built again when its tab is chosen.
  Choose(PromosTab());
  EXPECT_TRUE(Shown("Sale"));
}

TEST_F(NewsScreensTest, ANewAlertOpensByItselfAndKeepsItsPipUntilThePlayerOpensIt) {
  LoadNews({feed::Alert("Sale"), feed::Tile("shop", {{"typeName", "store"}})});
  EXPECT_TRUE(Pips().alertPip->ActiveSelf());
  // The shop tile counts as neither news nor alert, so it does not light the pip of the news.
  EXPECT_FALSE(Pips().newsPip->ActiveSelf());
  // Closing the alert that opened unasked is not enough to put its pip out; opening it through the
  // tab is.
  Choose(Shown("Close"));
  Choose(PromosTab());
  EXPECT_FALSE(Pips().alertPip->ActiveSelf());
  Choose(Shown("Close"));
  EXPECT_TRUE(Nav().collection->IsOn());

  // The same alert is known from the stored record at the next load, so it neither opens nor
  // lights its pip. An alert with another name is new again.
  LoadNews({feed::Alert("Sale")});
  EXPECT_FALSE(AlertDialog().Visible());
  EXPECT_FALSE(Pips().alertPip->ActiveSelf());
  LoadNews({feed::Alert("Another")});
  EXPECT_TRUE(Shown("Another"));
}

TEST_F(NewsScreensTest, AnAlertOpensWhateverItsPriority) {
  for (const int priority : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}) {
    // The priority is part of the name, so each round has an alert that has not been seen; a
    // repeated name would stay closed whatever its priority.
    const std::string title = "Sale at " + std::to_string(priority);
    LoadNews({feed::Tile(title, {{"typeName", "Alert"}, {"subPageTitle", Bundle(title)}},
                         {{"priority", priority}})});
    EXPECT_TRUE(AlertDialog().Visible()) << priority;
    EXPECT_TRUE(Shown(title)) << priority;
  }
}

TEST_F(NewsScreensTest, TheSeenRecordNeedsItsDelimiterAndSurvivesJunk) {
  // The record is a row of hashes, each ended by a bar, and -1031120898 belongs to the story
  // "abc". Words, empty entries and numbers too large for an int are passed over. Without its
  // closing bar the hash does not count, so the pip is lit; "7" belongs to another tile.
  const std::vector<std::pair<std::string, bool>> cases = {{"-1031120898|", false},
                                                           {"junk|99999999999||-1031120898|", false},
                                                           {"-1031120898", true},
                                                           {"7|", true}};
  for (const auto& [stored, isLit] : cases) {
    Prefs().SeenQuillbytesTiles.Set(stored);
    LoadNews({feed::News("abc")});
    EXPECT_EQ(Pips().newsPip->ActiveSelf(), isLit) << stored;
  }
  Choose(Nav().news);
  // The last round had stored "7|". Opening the news adds the story's hash and drops the 7, which
  // belongs to no tile in the present feed.
  EXPECT_EQ(Prefs().SeenQuillbytesTiles.Get(), "-1031120898|");
}

TEST_F(NewsScreensTest, WithoutTilesThePlayerIsToldAndNothingIsForgottenOrOpenedLater) {
  Prefs().SeenQuillbytesTiles.Set("1|");
  Prefs().SeenQuillbyteAlerts.Set("2|");
  peer.Answer("/get", {.status = 503});
  LoadAndConnect();
  ASSERT_TRUE(RunUntil([] { return News().HasGivenUp(); }));
  Choose(Nav().news);
  ASSERT_TRUE(RunUntil([] { return bool(Shown(L::LT("quillbytes.failed"))); }));

  Serve({feed::News("a")});
  Nav().SimulateCollectClick();
  // Opening and hiding the alerts while there are no tiles must not rewrite the records. Hashes
  // that match no present tile are dropped otherwise, and with an empty list that would be all of
  // them.
  Menu().promos.open();
  Finder::FindOrThrow<DisplayQuillBytesAlertOnSelect>().Event_HidePrompt();
  EXPECT_EQ(Prefs().SeenQuillbytesTiles.Get(), "1|");
  EXPECT_EQ(Prefs().SeenQuillbyteAlerts.Get(), "2|");

  // Choosing the tab asks again; the player has left before the answer is there.
  Nav().SimulateNewsClick();
  Nav().SimulateCollectClick();
  ASSERT_TRUE(RunUntil([] { return News().Initialized(); }));
  RunTransition();
  // The tiles have arrived by now, but the player is back at the collection, so the late answer
  // must not open a dialog over it.
  EXPECT_FALSE(NewsDialog().Visible());
  EXPECT_FALSE(AlertDialog().Visible());
}

TEST_F(NewsScreensTest, AnAlertFallsBackOnItsBannersTextsAndAHostileNameFindsNoBanner) {
  // The alert has no title of its own, so the texts come from the banner it names.
  LoadNews({feed::Alert("a", {{"subPageTitle", nullptr}, {"PrefabName", "GamesOffer"}})});
  EXPECT_TRUE(Shown("A good week for a new game"));
  EXPECT_TRUE(Shown(L::LT("quillbytes.GamesOffer")));
  EXPECT_EQ(BannerCount(), 1);

  auto& broadcast = SpawnService<FixedBroadcast>();
  LoadNews({feed::Alert("b", {{"PrefabName", "GamesOffer"}})});
  // With a broadcast service present the banner waits for the delivered texts, so at first there
  // is none. The delivered file is named in small letters and still found for "GamesOffer".
  EXPECT_EQ(BannerCount(), 0);
  broadcast.Deliver({{"gamesoffer.json", R"({"title": "Broadcast"})"}, {"../x.json", R"({"title": "x"})"}});
  RunFrames(2);
  EXPECT_TRUE(Shown("Broadcast"));

  // A file "../x.json" was delivered above, so the missing banner shows that the name is refused
  // and not merely that there is nothing to find.
  LoadNews({feed::Alert("c", {{"PrefabName", "../x"}})});
  EXPECT_EQ(BannerCount(), 0);
}

TEST_F(NewsScreensTest, TheNewMarkerFollowsTheAlertsSeenFlag) {
  const TilePtr alert = LoadNews({feed::Alert("a")}).QuillBytesData().at(0);
  auto& tile = Spawn<SubscriptionProvider>();
  auto& marker = tile.sceneObject().AddComponent<QuillByteNewTileBehaviour>();
  SceneObject& badge = tile.sceneObject().CreateChild("New");
  // Starts hidden, so that its appearance below can only come from the marker.
  badge.SetActive(false);
  marker.isNewTile.Bind(badge, &SceneObject::SetActive);
  tile.SetData(alert);
  RunFrames();
  EXPECT_TRUE(badge.ActiveSelf());
  const auto seen = alert->GetOne<QuillByteTileHashData>();
  EXPECT_EQ(seen->Version(), 0U);
  // The flag is already false. Setting it to the same value must not raise the version, which
  // counts real changes.
  seen->SetSeen(false);
  EXPECT_EQ(seen->Version(), 0U);

  // Sent twice on purpose: the second event finds the tile already seen, so the version stops at
  // 1.
  marker.Event_QuillByteTileSeen();
  marker.Event_QuillByteTileSeen();
  EXPECT_EQ(seen->Version(), 1U);
  RunFrames();
  EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(NewsScreensTest, ADialogsToggleWaitsForTilesOfItsType) {
  LoadNews({feed::News("a")});
  auto& dialog = Spawn<QuillBytesTilesDialogRenderer>();
  dialog.tileTypes = {kAlertTile};
  // The games tab is borrowed as the dialog's toggle, as any toggle will do to show whether it can
  // be used.
  dialog.dialogToggle = Nav().games;
  RunFrames();
  EXPECT_FALSE(Nav().games->Interactable());

  Serve({feed::Alert("b")});
  // The dialog is waiting for alerts and the feed so far held a news tile only. A new request
  // brings an alert, after which the toggle becomes usable without loading the hub again.
  News().Request();
  EXPECT_TRUE(RunUntil([] { return Nav().games->Interactable(); }));
}

TEST_F(NewsScreensTest, TheTilesPromptShowsThreeStoriesAndOpensThem) {
  const auto prompt = ShowTilesPrompt();
  EXPECT_EQ(TileOf("a").Name(), "Vertical");
  EXPECT_FALSE(Shown("d"));
  // The tiles fill the board to its edges, as the page's heading and button reach them, with gaps only
  // between.
  const auto rectOf = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  const Rect board = rectOf(*TileOf("a").Parent());
  // "a" fills the left side, "b" reaches the upper right corner and "c" stands at the bottom, so
  // together these checks cover the edges of the board.
  EXPECT_EQ(rectOf(TileOf("a")).x, board.x);
  EXPECT_EQ(rectOf(TileOf("b")).Max(), board.Max());
  EXPECT_EQ(rectOf(TileOf("c")).y, board.y);
  EXPECT_EQ(rectOf(TileOf("c")).x - rectOf(TileOf("a")).Max().x, 2 * theme::kSmallGap);

  Choose(Shown("c"));
  EXPECT_TRUE(Shown("The story of c"));
  Press(KeyCode::Escape);
  RunTransition();
  // Reading a story and leaving it with Escape returns to the prompt without answering it;
  // "Continue" does that.
  EXPECT_FALSE(prompt->Resolved());
  Choose(Shown("Continue"));
  EXPECT_TRUE(prompt->Resolved());
}

TEST_F(NewsScreensTest, ATappedStoryReportsWhereItStood) {
  /// Keeps the place that each tapped tile reports.
  struct Taps : qiv::analytics::AnalyticsManager {
    void logAnalyticsMessage(std::shared_ptr<qiv::analytics::IAnalyticsMessage> message) override {
      const auto body = json::parse(message->body(*this), nullptr, /*allow_exceptions=*/false);
      if (body.is_object() && body.value("eventType", "") == "QuillByteTileClicked") {
        // Writes "display tile position". A missing position becomes -1, which cannot be mistaken
        // for the first place, 0.
        taps.push_back(fmt::format("{} {} {}", body.value("displayType", ""), body.value("tileID", ""),
                                   body.value("tilePosition", -1)));
      }
    }
    std::vector<std::string> taps;
  };
  auto& reports = SpawnService<Taps>();
  reports.sceneObject().AddComponent<GameManagers>();

  // In the news the first story is the large one, and the rest are listed beside it.
  LoadNews({feed::News("a"), feed::News("b"), feed::News("c"), feed::News("d")});
  Choose(Nav().news);
  Choose(Shown("c"));
  Press(KeyCode::Escape);
  RunTransition();
  Choose(Nav().collection);
  ShowTilesPrompt();
  Choose(Shown("c"));
  // Positions count from 0. In the news "a" is the large story and the list beside it starts with
  // "b", so "c" stands at 1; in the prompt "a" counts too, which puts "c" at 2.
  EXPECT_THAT(reports.taps, ElementsAre("QuillByteLanding c 1", "QuillBytePrompt c 2"));
}

/// The side tiles of a tall board are tall: their pictures widen with them rather than being cut to slivers.
TEST_F(NewsScreensTest, OnATabletTheTilesPromptsSidePicturesKeepTheirShape) {
  device->display.width = 2048;
  device->display.height = 1536;
  ShowTilesPrompt();
  for (const char* title : {"b", "c"}) {
    const Rect picture = runtime::RectTransform::Of(*TileOf(title).Find("Picture"))->ScreenRect();
    // The picture must be wider than three quarters of its height; a narrow strip beside the text
    // would fall short of that.
    EXPECT_GT(picture.width, 0.75F * picture.height) << title;
  }
}

}  // namespace
