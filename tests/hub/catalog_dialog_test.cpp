/*
 * Loads a game catalog over HTTP and checks what the catalog dialog then shows and remembers. The
 * fixture writes a config file that points the application at a test peer, builds the dialog's
 * scene, and lets each test choose the peer's reply. Loading comes before showing: the load yields
 * a status, and showing the dialog marks the rows and records the seen versions in the
 * preferences. The last test swaps the peer for the local services.
 */
#include "hub/menu/catalog_dialog.h"

#include "hub/screens/catalog_dialog.h"
#include "runtime/assets/image_codec.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "shell/screen_test.h"
#include "storage/settings/prefs.h"
#include "support/local_services.h"
#include "support/test_peer.h"

namespace {

using namespace qiv::src::menus;
using testing::ElementsAre;

class CatalogDialogTest : public ScreenTest {
 protected:
  CatalogDialogTest() {
    UseFolder(peer.Url("/"));
    Assemble([] { hub::BuildCatalogDialog(theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas")); });
  }

  ErrorInfo Load(const services::Response& reply) {
    peer.Answer("/catalog/bramble.json", reply);
    const auto load = Make<LoadCatalog>();
    RunToEnd(load);
    return load->Status();
  }

  // Replaces the whole config, so a later call redirects the loads that follow, as the last test
  // does after the constructor has set the peer.
  void UseFolder(const std::string& address) {
    runtime::ReplaceFile(folder.Path() / "game.cfg", "versionURL = " + address);
    runtime::Application::SetConfigPath(folder.Path() / "game.cfg");
  }

  static CatalogDialog& Dialog() { return Finder::FindOrThrow<CatalogDialog>(); }

  TestPeer peer;
};

TEST_F(CatalogDialogTest, MarksWhatIsNewOrUpdatedAndRecordsItOnShowing) {
  // Here abc is known at its current version, old at an earlier one, and ab not at all; the entry
  // abc must not count as a match for ab.
  Prefs().SeenCatalogTitles.Set("abc:1,old:1");
  peer.Answer("/catalog/ab.png", {.body = runtime::EncodePng(runtime::Texture(4, 4))});

  EXPECT_EQ(Load({.body = R"({"catalog": [
      {"key": "amber", "version": "9"},
      {"key": "ab", "version": "1", "imageURL": "ab.png", "androidLinkURL": "https://store.example/ab"},
      {"key": "abc", "version": "1", "displayName": "Abc", "requiresLogin": true},
      {"key": "old", "version": "2"}]})"}),
            ErrorInfo());
  RunToEnd(Dialog().Show());
  RunTransition();

  const auto rows = Dialog().GetComponentsInChildren<CatalogEntryRenderer>();
  std::vector<std::string> marks;
  for (const auto& row : rows) {
    marks.push_back(std::string(row->isNew->ActiveSelf() ? "new" : "") +
                    (row->isUpdated->ActiveSelf() ? "updated" : ""));
  }
  ASSERT_THAT(marks, ElementsAre("new", "", "updated"));
  EXPECT_EQ(Dialog().UpdatedItems(), 2);
  EXPECT_THAT(Dialog().GameNames(), ElementsAre("Abc"));
  // Pairs are appended, not replaced: old:1 stays in front of old:2. The entry amber is recorded
  // too, although it has no row.
  EXPECT_EQ(Prefs().SeenCatalogTitles.Get(), "abc:1,old:1,amber:9,ab:1,old:2");
  EXPECT_TRUE(RunUntil([&] { return rows[0]->image->GetSprite() != nullptr; }));
  Click(rows[0]);
  EXPECT_THAT(device->openedUrls, ElementsAre("https://store.example/ab"));
}

TEST_F(CatalogDialogTest, ABadReplyIsAFailureAndTheDialogStillShows) {
  // Valid JSON without a catalog, such as an empty object or array, must fail just like a 404 or a
  // page of HTML.
  for (const services::Response& reply : std::vector<services::Response>{
           {.status = 404}, {.body = "<html>"}, {.body = ""}, {.body = "{}"}, {.body = "[]"}}) {
    EXPECT_NE(Load(reply), ErrorInfo()) << reply.body;
  }
  RunToEnd(Dialog().Show());

  EXPECT_FALSE(Dialog().Configured());
  EXPECT_TRUE(Dialog().Visible());
  EXPECT_EQ(Prefs().SeenCatalogTitles.Get(), "");
}

TEST_F(CatalogDialogTest, TheServicesPublishACatalogWithAPictureForEveryRow) {
  const LocalServices services;
  UseFolder(services.Url("/content/"));

  const auto load = Make<LoadCatalog>();
  RunToEnd(load);
  ASSERT_EQ(load->Status(), ErrorInfo());
  RunToEnd(Dialog().Show());

  const auto rows = Dialog().GetComponentsInChildren<CatalogEntryRenderer>();
  // Without this check an empty dialog would pass, since all_of is true for no rows.
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(RunUntil([&] {
    return std::ranges::all_of(rows, [](const auto& row) { return row->image->GetSprite() != nullptr; });
  }));
}

}  // namespace
