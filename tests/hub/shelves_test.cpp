/*
 * Drives the shelf scene with clicks, swipes, keys and pad presses on a simulated screen and
 * checks which boxes, cameras, prompts and scenes result. Where platform or display size matter, a
 * test sets them before LoadHub() builds the scene from a list of titles. Boxes are then found by
 * scene path, the shelf followed by the alias in lower case, as in "MyGames/pomelo". Whatever
 * moves the view is followed by RunTransition(), so that later checks and clicks meet a view at
 * rest. Tests near the end compare painted art pixel by pixel.
 */
#include <limits>
#include <ranges>

#include "hub/hub_test.h"
#include "hub/screens/landing_scene.h"
#include "hub/screens/room/box_art.h"
#include "hub/screens/room/stage.h"
#include "hub/shelf/game_shelf_cycle.h"
#include "hub/shelf/gamebox_shelf.h"
#include "runtime/assets/material.h"
#include "runtime/assets/resources.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "runtime/physics/collider.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/rect_transform.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"

namespace {

using namespace ldg::ui::shelf;
using ldg::ui::gamebox::CatalogGameboxPrompt, ldg::ui::gamebox::Gamebox;
using testing::ElementsAre, testing::IsEmpty;

class ShelvesTest : public HubTest {
 protected:
  // The path must name a box that stands now, since the result is dereferenced without a check.
  // Regaining focus replaces the boxes, so look a box up again afterwards instead of keeping this
  // reference.
  static Gamebox& BoxOf(const std::string& path) {
    return *runtime::FindObjectByPath(path)->GetComponent<Gamebox>();
  }

  // Projects the centre of the collider through the main camera, so the point is good only for the
  // view of this moment.
  static Vector2 PointOf(const Gamebox& box) {
    return runtime::Camera::Main()->WorldToScreenPoint(
        box.GetComponent<runtime::Collider>()->WorldBounds().center);
  }

  void Open(const std::string& path) {
    Click(PointOf(BoxOf(path)));
    RunTransition();
  }

  /// From the left of the screen to the right.
  static std::vector<std::string> Row() {
    // Takes the boxes of all shelves together, so the order describes a single row only when one
    // shelf is filled; with more, the size is still of use. The sort is by screen position, as the
    // search itself promises no order.
    auto boxes = runtime::FindComponentsOfType<Gamebox>();
    std::ranges::sort(boxes, {}, [](const Ref<Gamebox>& box) { return PointOf(*box).x; });
    std::vector<std::string> names;
    for (const Ref<Gamebox>& box : boxes) {
      names.push_back(box->Model()->Name());
    }
    return names;
  }

  static ShelfVirtualCameraController& Cameras() {
    return Finder::FindOrThrow<ShelfVirtualCameraController>();
  }
  static bool PromptIsOpen() {
    return Finder::FindOrThrow<CatalogGameboxPrompt>().animator->GetBool("Visible");
  }

  void RegainFocus() {
    runtime::Application::NotifyFocus(false);
    runtime::Application::NotifyFocus(true);
  }

  // An app, not a game: its box stands under "MyApps/barrow", while the owned titles of these
  // tests stand under "MyGames". The alias is in capitals on purpose, to be matched without regard
  // to case.
  const ldg::catalog::CatalogGameboxData barrow{
      .Id = "internal.app.barrow", .Name = "Mounds", .Alias = "BARROW"};
};

TEST_F(ShelvesTest, BoxesStandSideBySideInTitleOrderAndAnUnknownAliasLeavesNoGap) {
  // The order ignores a leading article: Bridge, Castle, Cave. Brook would stand between Bridge
  // and Castle, but its alias has no box, so those two become neighbours.
  LoadHub({Game("Cave", "pomelo"), Game("Brook", "unknown"), Game("The Castle", "quartz"),
           Game("A Bridge", "qiv")});

  EXPECT_THAT(Row(), ElementsAre("A Bridge", "The Castle", "Cave"));
  const auto boundsOf = [](const char* path) {
    return BoxOf(path).GetComponent<runtime::Collider>()->WorldBounds();
  };
  // World x runs against screen x here: "A Bridge" is leftmost on the screen yet has the larger x.
  // The gap is therefore its lower edge minus the upper edge of "The Castle", and 0.13 is the
  // usual spacing, with no room left for Brook.
  EXPECT_NEAR(boundsOf("MyGames/qiv").Min().x - boundsOf("MyGames/quartz").Max().x, 0.13F, 1e-3F);
}

TEST_F(ShelvesTest, BothFullRowsStandWholeAboveTheBarOnAPhonesWideScreen) {
  using namespace hfi::core::platformdependent;
  PlatformUtil::SetCurrentPlatform(QivPlatformUtil::PHONE);
  device->display.width = 2340;
  device->display.height = 1080;
  LoadHub(ldg::catalog::BuiltInTitles());
  const Rect aboveBar = runtime::RectTransform::Of(*runtime::FindObjectByPath("AboveBar"))->ScreenRect();

  ASSERT_TRUE(Cameras().IsShelfActive(Shelf::MyGames));
  // Goes through the boxes of every shelf, so the companions' row has to be whole in view as well
  // while My Games is the active shelf.
  for (const Ref<Gamebox>& box : runtime::FindComponentsOfType<Gamebox>()) {
    const runtime::Bounds bounds = box->GetComponent<runtime::Collider>()->WorldBounds();
    for (const Vector3& corner : {bounds.Min(), bounds.Max()}) {
      const Vector2 point = runtime::Camera::Main()->WorldToScreenPoint(corner);
      EXPECT_TRUE(aboveBar.Contains(point))
          << box->Model()->Name() << " reaches " << point.x << ", " << point.y;
    }
  }
}

// A lower shelf is seen up to the plank above it: its own boxes stand whole below the pills and above the
// bar, and the boxes of the row above, however far back the width of the row sends the camera, not at all.
TEST_F(ShelvesTest, ALowerShelfShowsItsOwnBoxesWholeAndNoneOfTheRowAbove) {
  using namespace hfi::core::platformdependent;
  const Titles noneForSale = ldg::catalog::BuiltInTitles();
  Titles fourForSale = noneForSale;
  for (const char* alias : {"pomelo", "quartz", "willow", "cobalt"}) {
    // An unowned title moves to the shop's shelf. The result of the search is dereferenced
    // unchecked, so each alias must occur among the built-in titles in exactly this spelling.
    std::ranges::find(fourForSale, alias, &ldg::catalog::CatalogGameboxData::Alias)->Status =
        GameStatus::Unowned;
  }
  const auto rectOf = [](const char* path) {
    return runtime::RectTransform::Of(*runtime::FindObjectByPath(path))->ScreenRect();
  };
  // The rectangle on the screen that encloses a box. All eight corners are projected, because
  // under perspective a different corner can be the outermost one from each camera position.
  const auto seen = [](const Gamebox& box) {
    const runtime::Bounds bounds = box.GetComponent<runtime::Collider>()->WorldBounds();
    // Starts with low at the largest float and high at its negative, so the first corner replaces
    // both.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    for (const int corner : std::views::iota(0, 8)) {
      // The three bits of the number choose the side on each axis: 5 is binary 101 and gives (1,
      // 0, 1), the far side in x and z and the near one in y.
      const Vector3 point = bounds.Min() + bounds.size * Vector3(corner & 1, (corner >> 1) & 1, corner >> 2);
      const Vector2 projected = runtime::Camera::Main()->WorldToScreenPoint(point);
      low = glm::min(low, projected);
      high = glm::max(high, projected);
    }
    return Rect::FromMinMax(low, high);
  };
  for (const auto& [platform, width, height] : {std::tuple{QivPlatformUtil::DESKTOP, 1280, 720},
                                                {QivPlatformUtil::TABLET, 2048, 1536},
                                                {QivPlatformUtil::PHONE, 2340, 1080}}) {
    PlatformUtil::SetCurrentPlatform(platform);
    device->display.width = width;
    device->display.height = height;
    // With four titles for sale the shop has boxes of its own to check; with none, its view is
    // checked only for boxes of the companions' row above.
    for (const Titles* titles : std::initializer_list<const Titles*>{&fourForSale, &noneForSale}) {
      LoadHub(*titles);
      const Rect aboveBar = rectOf("AboveBar");
      // Keeps the sides and foot of AboveBar and lowers its top to the lower edge of the pills.
      const Rect belowPills = Rect::FromMinMax(aboveBar.Min(), {aboveBar.Max().x, rectOf("ShelfToggles").y});
      for (const auto& [pill, shelf] : {std::pair("Companions", Shelf::MyApps), {"Shop", Shelf::Shop}}) {
        Click(Shown(pill));
        RunTransition();
        for (const Ref<Gamebox>& box : runtime::FindComponentsOfType<Gamebox>()) {
          const Rect onScreen = seen(*box);
          const Shelf own = box->GetComponentInParent<GameboxShelf>()->shelf;
          const std::string where = std::to_string(width) + ", " + pill + ": " + box->Model()->Name() +
                                    " from " + std::to_string(onScreen.y) + " to " +
                                    std::to_string(onScreen.Max().y);
          // An intersection equal to the box's own rectangle means that the box lies wholly
          // inside. The other branch relies on the shelves being numbered from top to bottom
          // without gaps; boxes two shelves up, such as My Games seen from the shop, are not
          // checked.
          if (own == shelf) {
            EXPECT_EQ(belowPills.Intersection(onScreen), onScreen) << where;
          } else if (static_cast<int>(own) == static_cast<int>(shelf) - 1) {
            EXPECT_FALSE(aboveBar.Overlaps(onScreen)) << where;
          }
        }
      }
    }
  }
}

TEST_F(ShelvesTest, OneBoxAtATimeHoldsTheViewUntilItsShelfIsBack) {
  LoadHub({Game("Cave", "pomelo"), Game("Dell", "quartz"), barrow});
  Gamebox& cave = BoxOf("MyGames/pomelo");
  Gamebox& dell = BoxOf("MyGames/quartz");

  Hover(PointOf(cave));
  EXPECT_TRUE(cave.animator->GetBool("Highlighted"));
  Open("MyGames/pomelo");
  EXPECT_EQ(runtime::VirtualCamera::Live(), cave.vCam.Get());
  EXPECT_TRUE(Shown("Cave") && Shown("Play online"));

  // Clicked while the other box is still drawn out, so the change has to happen without closing
  // the prompt first.
  Open("MyGames/quartz");
  EXPECT_FALSE(cave.animator->GetBool("Selected"));
  // 10 is the priority at rest and 12 that of a drawn-out box. The first camera has to drop back,
  // or both would claim the view with the same priority.
  EXPECT_EQ(cave.vCam->Priority(), 10);
  EXPECT_EQ(dell.vCam->Priority(), 12);

  // One press must do it all: close the prompt, put the box back and return the view to the shelf.
  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_FALSE(PromptIsOpen());
  EXPECT_FALSE(dell.animator->GetBool("Selected"));
  EXPECT_TRUE(Cameras().IsShelfActive(Shelf::MyGames));
  EXPECT_EQ(DialogRenderer::Top(), &Menu()) << "The same key must not also ask about quitting.";
}

// Under the keys or the pad a box wears a ring as the controls of the screens do; the pointer only lights it
// up, and a box drawn out wears none.
TEST_F(ShelvesTest, TheKeysRingTheBoxThatTheyStandOnAndThePointerOnlyLightsItUp) {
  LoadHub({Game("Cave", "pomelo"), Game("Dell", "quartz")});
  Gamebox& cave = BoxOf("MyGames/pomelo");
  Gamebox& dell = BoxOf("MyGames/quartz");
  // Asks for activity in the hierarchy, so a ring under a hidden parent counts as not shown.
  const auto ringed = [](const Gamebox& box) {
    return box.sceneObject().Find("Hand/Body/FocusRing")->ActiveInHierarchy();
  };

  Hover(PointOf(cave));
  EXPECT_TRUE(cave.animator->GetBool("Highlighted"));
  EXPECT_FALSE(ringed(cave));

  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  // Selects directly instead of steering there, so the test does not depend on the way the pad
  // moves between boxes.
  dell.GetComponent<runtime::Selectable>()->Select();
  RunFrames();
  EXPECT_TRUE(ringed(dell));
  EXPECT_FALSE(ringed(cave));
  cave.GetComponent<runtime::Selectable>()->Select();
  RunFrames();
  EXPECT_TRUE(ringed(cave));
  EXPECT_FALSE(ringed(dell));

  // Opens the box that holds the selection, which is cave since the last Select(). Its ring must
  // go although no other box was chosen.
  Press(KeyCode::Return);
  RunTransition();
  ASSERT_TRUE(PromptIsOpen());
  EXPECT_FALSE(ringed(cave));
}

// The shelf camera that needs no controller: the one made live last puts the one before it to rest.
TEST_F(ShelvesTest, AShelfCameraOnItsOwnPutsTheOneLiveBeforeItToRest) {
  using Camera = ldg::ui::gamebox::GameboxShelfVirtualCamera;
  std::array<Ref<Camera>, 2> cameras;
  Assemble([&] {
    for (Ref<Camera>& camera : cameras) {
      camera = Spawn<Camera>();
      camera->vCam = camera->sceneObject().AddComponent<runtime::VirtualCamera>();
      camera->SetCameraInactive();
    }
    cameras[0]->activateOnStart = true;
  });
  // activateOnStart takes effect in the frames run here, so the first camera is live before the
  // second is touched.
  RunFrames();
  auto& [first, second] = cameras;
  EXPECT_TRUE(first->IsActive());

  // A live shelf camera has priority 13, above the 12 of a drawn-out box, and one at rest has 10.
  // The first drops to 10 without any call of its own.
  second->SetCameraActive();
  EXPECT_EQ(first->vCam->Priority(), 10);
  EXPECT_EQ(second->vCam->Priority(), 13);
  // Goes round once more with cameras that have both been live before, the second put to rest by
  // hand, to show that the handover still works then.
  second->SetCameraInactive();
  first->SetCameraActive();
  second->SetCameraActive();
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(second->IsActive());
}

TEST_F(ShelvesTest, RegainingFocusClosesThePromptAndRebuildsTheRowsOnce) {
  LoadHub({Game("Cave", "pomelo"), barrow});
  Open("MyApps/barrow");
  // Held as a Ref, which turns false once the box is destroyed; that is how the check below sees
  // that the rows were really rebuilt.
  const Ref<Gamebox> old = BoxOf("MyApps/barrow");

  RegainFocus();
  // The second change of focus arrives with no transition run in between. Two boxes afterwards,
  // not four, mean that the rows were not built twice over.
  RegainFocus();
  RunTransition();

  EXPECT_FALSE(old || PromptIsOpen());
  EXPECT_EQ(Row().size(), 2U);
  // The view must stay on the companions' shelf, so its pill is still on after the rebuild.
  EXPECT_TRUE(Shown("Companions")->GetComponentInParent<runtime::Toggle>()->IsOn());
  Open("MyApps/barrow");
  EXPECT_TRUE(PromptIsOpen());
}

TEST_F(ShelvesTest, FocusBeforeTheFirstRowsChangesNothing) {
  runtime::Scenes::Register("Shelf", hub::BuildShelfScene);
  runtime::Scenes::LoadNow("Shelf");
  // The scene is loaded by hand here so that the titles are set and the focus changes before
  // RunTransition() lets the first row appear. A single "Cave" shows that the early focus added no
  // second row.
  Finder::FindOrThrow<ldg::catalog::CatalogProvider>().cachedProducts = {Game("Cave", "pomelo")};
  RegainFocus();
  RunTransition();
  EXPECT_THAT(Row(), ElementsAre("Cave"));
}

TEST_F(ShelvesTest, SwipesStepThroughTheShelvesAndBumpAtTheEnds) {
  LoadHub({Game("Cave", "pomelo")});
  // A positive rise drags upward and leads to the next lower shelf. On My Games the drag is
  // centred on the box: a rise of 200 goes from 100 below its centre to 100 above it. On the other
  // shelves it starts from a fixed point. Only four frames follow, so a caller can look while the
  // view is still moving.
  const auto swipe = [&](float rise) {
    const Vector2 start = PointOf(BoxOf("MyGames/pomelo"));
    const Vector2 from =
        Cameras().IsShelfActive(Shelf::MyGames) ? start - Vector2(0, rise / 2) : Vector2(960, 500);
    Drag(from, from + Vector2(0, rise));
    RunFrames(4);
  };
  const auto eyeHeight = [] { return runtime::Camera::Main()->transform().Position().y; };

  const float rest = eyeHeight();
  // There is no shelf above My Games, so the camera only gives way upward and has to come back to
  // its resting height.
  swipe(-200);
  EXPECT_GT(eyeHeight(), rest);
  EXPECT_FALSE(PromptIsOpen()) << "A swipe that stays on a box is no tap.";
  RunTransition();
  EXPECT_NEAR(eyeHeight(), rest, 1e-3F);

  // Three swipes for two steps: the third finds no shelf below the shop and must leave the shop
  // active.
  for (const Shelf expected : {Shelf::MyApps, Shelf::Shop, Shelf::Shop}) {
    swipe(200);
    RunTransition();
    EXPECT_TRUE(Cameras().IsShelfActive(expected));
  }
  EXPECT_TRUE(Shown("Nothing left to sell you"));
}

// The slate stands, with its words, wherever it is seen whole above the bar, and nowhere that the bar would
// cut it once the view has come to rest: from the companions, a desktop's or a phone's screen would see only
// its top, and a tablet's squarer one sees all of it.
TEST_F(ShelvesTest, TheEmptyShopsSignStandsWithItsWordsWhereverItIsWholeAboveTheBar) {
  using namespace hfi::core::platformdependent;
  for (const auto& [platform, width, height] : {std::tuple{QivPlatformUtil::DESKTOP, 1280, 720},
                                                {QivPlatformUtil::TABLET, 2048, 1536},
                                                {QivPlatformUtil::PHONE, 2340, 1080}}) {
    PlatformUtil::SetCurrentPlatform(platform);
    device->display.width = width;
    device->display.height = height;
    LoadHub(ldg::catalog::BuiltInTitles());
    const bool isTablet = platform == QivPlatformUtil::TABLET;
    // The companions come up twice, once from My Games and once from the shop, where the sign
    // stood. The second visit shows that the sign is also put away again.
    for (const auto& [pill, whole] :
         {std::pair("Companions", isTablet), {"Shop", true}, {"Companions", isTablet}, {"My games", false}}) {
      Click(Shown(pill));
      RunTransition();
      // The stand and the words are checked separately, so that neither can show without the
      // other.
      EXPECT_EQ(runtime::FindObjectByPath("Shop/Sign")->Find("Stand")->ActiveSelf(), whole)
          << width << ", " << pill;
      EXPECT_EQ(Shown("Nothing left to sell you") != nullptr, whole) << width << ", " << pill;
    }
  }
}

TEST_F(ShelvesTest, AnUnownedTitleShowsItsPriceAndLeadsToItsStore) {
  auto forSale = Game("Cave", "pomelo", GameStatus::Unowned);
  forSale.StoreURL = "https://store.example/cave";
  // emplace() first creates the price table, which a title does not have by default; the entry for
  // USD is then shown as "$4.99".
  forSale.Pricings.emplace()["USD"] = {.Current = "4.99"};
  LoadHub({forSale});
  EXPECT_FALSE(Shown("Nothing left to sell you"));

  Click(Shown("Shop"));
  RunTransition();
  Open("Shop/pomelo");
  EXPECT_TRUE(Shown("$4.99"));
  Click(Shown("Buy"));

  EXPECT_THAT(device->openedUrls, ElementsAre("https://store.example/cave"));
}

TEST_F(ShelvesTest, ACompanionOpensItsSceneWhateverTheCaseOfItsAliasAndAStrangerNothing) {
  SpawnService<SceneChangeEndorser>().sceneObject().AddComponent<MemoryWatchdog>();
  SpawnService<SceneChangeModel>();
  runtime::Scenes::Register("barrow", [](SceneObject&) {});
  // The second companion has a box but no scene registered under its alias, so its Open button
  // must leave the shelf scene active. The first is called "BARROW" while its scene is registered
  // as "barrow", so the match has to ignore case.
  LoadHub({barrow, {.Id = "internal.app.other", .Name = "Other", .Alias = "qiv"}});

  Open("MyApps/qiv");
  Click(Shown("Open"));
  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_EQ(runtime::Scenes::ActiveName(), "Shelf");

  Open("MyApps/barrow");
  Click(Shown("Open"));
  EXPECT_TRUE(RunUntil([] { return runtime::Scenes::ActiveName() == "barrow"; }));
  EXPECT_THAT(device->openedUrls, IsEmpty());
}

TEST_F(ShelvesTest, TheLandingsBackKeyAndPadLeadToTheShelvesAsItsButtonDoes) {
  SpawnService<SceneChangeEndorser>().sceneObject().AddComponent<MemoryWatchdog>();
  SpawnService<SceneChangeModel>();
  runtime::Scenes::Register("Landing", hub::BuildLandingScene);
  runtime::Scenes::Register(LodgeScenes().Companions, [](SceneObject&) {});
  for (const auto& [key, name] : {std::pair{KeyCode::Escape, "Escape"}, {KeyCode::PadEast, "pad B"}}) {
    // Loads the landing again for each key. The first round ends in the companions' scene, and
    // without this the second wait would succeed at once.
    runtime::Scenes::LoadNow("Landing");
    RunTransition();
    ASSERT_TRUE(Shown("Companions"));

    Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
    Press(key);
    EXPECT_TRUE(RunUntil([] { return runtime::Scenes::ActiveName() == LodgeScenes().Companions; })) << name;
  }
}

TEST_F(ShelvesTest, TheKeysEnterABoxsDetailsFromTheBarAtItsButtonAndLeftStaysInTheCard) {
  LoadHub({Game("Cave", "pomelo")});
  Open("MyGames/pomelo");
  ASSERT_TRUE(PromptIsOpen());
  const Ref<SceneObject> action = runtime::FindObjectByPath("Card/Row/Action");
  const Ref<SceneObject> close = runtime::FindObjectByPath("Card/Row/Close");
  const auto select = [&](const Ref<SceneObject>& control) {
    control->GetComponent<runtime::Selectable>()->Select();
    RunSeconds(0.5);  // as long as the pad waits between two moves
  };
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  ASSERT_EQ(runtime::EventSystem::Current()->SelectedObject(), action);

  // The tabs below the card, and the tools and the sign-in beyond its right edge.
  for (const char* tab :
       {"Bar/Row/menu.lobby", "Bar/Row/menu.news", "Row/Row/Options", "Bar/Row/menu.signin"}) {
    // Going up from each of these must enter the card at its action button, wherever the control
    // lies in relation to the card.
    select(runtime::FindObjectByPath(tab));
    Press(KeyCode::PadUp);
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), action)
        << tab << " " << runtime::EventSystem::Current()->SelectedObject()->Path();
  }
  // Left must neither pass from one of the two buttons to the other nor leave the card for the
  // boxes behind it.
  for (const Ref<SceneObject>& control : {close, action}) {
    select(control);
    Press(KeyCode::PadLeft);
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), control) << control->Path();
  }
}

TEST_F(ShelvesTest, LeftAndRightFromAShelfPillGoAlongThePillsAndStopAtTheEnds) {
  // Enough boxes that a row reaches out beyond both ends of the pills.
  LoadHub({Game("Cave", "pomelo"), Game("The Castle", "quartz"), Game("A Bridge", "qiv"),
           Game("Tides", "tundra"), Game("Cascade", "cobalt"), Game("Rivets", "rivet"),
           Game("Harbour", "harbor"), Game("Mosaic", "mosaic")});
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  // Both directions for each pill, in their order from left to right: mygames, myapps, shop. At
  // the two ends the target is the pill itself.
  const struct {
    const char* from;
    KeyCode key;
    const char* to;
  } moves[] = {
      {"mygames", KeyCode::PadLeft, "mygames"}, {"mygames", KeyCode::PadRight, "myapps"},
      {"myapps", KeyCode::PadLeft, "mygames"},  {"myapps", KeyCode::PadRight, "shop"},
      {"shop", KeyCode::PadLeft, "myapps"},     {"shop", KeyCode::PadRight, "shop"},
  };
  for (const auto& move : moves) {
    const std::string from = std::string("ShelfToggles/shelf.") + move.from;
    runtime::FindObjectByPath(from)->GetComponent<runtime::Selectable>()->Select();
    RunSeconds(0.5);  // as long as the pad waits between two moves
    Press(move.key);
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    // A lost selection becomes an empty path and fails the comparison, instead of being
    // dereferenced.
    EXPECT_EQ(selected ? selected->Path() : "",
              runtime::FindObjectByPath(std::string("ShelfToggles/shelf.") + move.to)->Path())
        << from << " " << static_cast<int>(move.key);
  }
}

TEST_F(ShelvesTest, DownFromTheShelfPillsLeadsToABoxOfTheShelfInView) {
  LoadHub(ldg::catalog::BuiltInTitles());
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  // Starts with myapps because the hub opens on My Games, so each round really changes the shelf.
  for (const char* shelf : {"myapps", "mygames", "myapps"}) {
    const std::string pill = std::string("ShelfToggles/shelf.") + shelf;
    runtime::FindObjectByPath(pill)->GetComponent<runtime::Selectable>()->Select();
    // Presses the pill and lets the view arrive before going down, since the target depends on the
    // shelf then in view.
    Press(KeyCode::PadSouth);
    RunTransition();
    RunSeconds(0.5);  // as long as the pad waits between two moves
    Press(KeyCode::PadDown);
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    const Ref<Gamebox> box = selected ? selected->GetComponentInParent<Gamebox>() : nullptr;
    ASSERT_TRUE(box) << shelf;
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(box->Model()->Shelf(), shelf == std::string("myapps") ? Shelf::MyApps : Shelf::MyGames)
        << shelf << " led to " << box->Model()->Name();
  }
}

TEST_F(ShelvesTest, AnOwnedGameLeadsToTheLobby) {
  // The alias has a capital here, while the path of its box is in lower case.
  LoadHub({Game("Cave", "Pomelo")});
  Open("MyGames/pomelo");
  Click(Shown("Play online"));
  EXPECT_TRUE(Nav().lobby->IsOn());
}

/// Every picture of a built-in title's box, pixel by pixel.
std::vector<std::vector<runtime::Pixel>> PicturesOfBox(std::string_view alias) {
  const Ref<SceneObject> box =
      runtime::Resources::LoadTemplate(ldg::catalog::BuiltInAssets()->GetBoxTemplate(alias));
  std::vector<std::vector<runtime::Pixel>> pictures;
  // Includes inactive objects, so the renderer is found even where the template is not active.
  for (const runtime::MaterialPtr& material :
       box->GetComponentInChildren<runtime::MeshRenderer>(Inactive::Include)->Materials()) {
    const auto texture = material->GetTexture(runtime::Material::kTexture);
    // Copies the pixels, so the result stays comparable after the templates have been registered
    // anew.
    pictures.emplace_back(texture->Pixels().begin(), texture->Pixels().end());
  }
  return pictures;
}

TEST_F(ShelvesTest, ArtPaintedAheadIsTheArtThatABoxPaintsItself) {
  // The order matters: the box paints itself first, then the templates are forgotten, and only
  // then is the art painted ahead. Without the middle step the second reading could return the box
  // already built.
  const auto paintedByTheBox = PicturesOfBox("pomelo");
  ASSERT_EQ(paintedByTheBox.size(), 3);

  hub::room::RegisterBoxTemplates();  // forgets the boxes that were built
  hub::room::PaintBoxArtAhead();
  EXPECT_EQ(PicturesOfBox("pomelo"), paintedByTheBox);
  EXPECT_EQ(PicturesOfBox("quartz").size(), 3);
}

TEST_F(ShelvesTest, TheRoomTakesThePicturesPaintedAheadAndTheyAreThoseThatItWouldPaint) {
  const auto clock = hub::room::PrintOf("art/room/clock", 192);
  ASSERT_EQ(clock.size(), 1);
  // Painted directly as the standard of comparison, before anything is painted ahead.
  const runtime::TexturePtr inPlace = clock.front().paint();

  hub::room::PaintAhead(clock);
  // The fallback painter returns null, so a picture that is not null can only be one that was
  // painted ahead.
  const runtime::TexturePtr ahead = hub::room::PictureOf(clock.front().name, [] { return nullptr; });
  ASSERT_TRUE(ahead);
  EXPECT_TRUE(std::ranges::equal(ahead->Pixels(), inPlace->Pixels()));
  // Compares the textures themselves and not their pixels: the room's material has to use the
  // picture painted ahead, not an equal copy.
  EXPECT_EQ(hub::room::Printed("art/room/clock", 192)->GetTexture(runtime::Material::kTexture), ahead);
  // Art that does not exist gives an empty list, so there is nothing to paint.
  EXPECT_TRUE(hub::room::PrintOf("art/room/missing", 64).empty());
}

TEST_F(ShelvesTest, ABoxDrawnOutShowsItsCoverAtFullSizeAndTheOthersStaySmall) {
  LoadHub({Game("Cave", "pomelo"), Game("Dell", "quartz")});
  // The cover is the first material of the box's mesh.
  const auto coverOf = [](const std::string& path) {
    return runtime::FindObjectByPath(path)
        ->GetComponentInChildren<runtime::MeshRenderer>()
        ->Materials()
        .front()
        ->GetTexture(runtime::Material::kTexture);
  };
  const runtime::TexturePtr onTheShelf = coverOf("MyGames/pomelo");
  EXPECT_LT(onTheShelf->Height(), 870);
  // The small cover still needs two fifths of the screen's height: on a screen 1080 high, 1080 * 2
  // / 5 = 432 pixels.
  EXPECT_GE(onTheShelf->Height(), runtime::Screen::Height() * 2 / 5);

  Open("MyGames/pomelo");

  // The full-size cover may arrive some frames after the box is drawn out, so the test waits until
  // the texture is a different one before measuring it.
  ASSERT_TRUE(RunUntil([&] { return coverOf("MyGames/pomelo") != onTheShelf; }));
  EXPECT_EQ(coverOf("MyGames/pomelo")->Width(), 650);
  EXPECT_EQ(coverOf("MyGames/pomelo")->Height(), 870);
  EXPECT_EQ(coverOf("MyGames/quartz")->Height(), onTheShelf->Height());
}

}  // namespace
