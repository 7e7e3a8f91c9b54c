#include "hub/screens/shelves.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hub/screens/gamebox_prompt.h"
#include "hub/screens/room/props.h"
#include "hub/screens/room/room.h"
#include "hub/shelf/game_shelf_cycle.h"
#include "hub/shelf/gamebox_shelf.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "input/versioned_parent_transform.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"

namespace hub {

namespace {

using namespace ldg::ui::shelf;
using namespace theme;
using hfi::core::input::TouchSwipeHandler;
using room::Place;
using runtime::VirtualCamera;

/// Where a row begins, and how its camera shows it.
struct ShelfPlan {
  const char* name;
  Shelf shelf;
  float rowStart;
  /// The share of the screen's width that the row takes, and how far up the screen it stands.
  float widthOnScreen;
  float heightOnScreen;
  /// Of the camera, while the row is empty.
  float distance;
  /// A row under another is seen up to the plank above it, in place of `heightOnScreen`: a view placed by a
  /// share of the screen would show the bottoms of the boxes above, round the pills, whenever the width of
  /// the row sends the camera back, as a squarer screen does further.
  bool underAnother = false;
};

constexpr ShelfPlan kGamesPlan{"MyGames", Shelf::MyGames, -6.5F, 0.875F, 0.455F, 16.5F};
constexpr ShelfPlan kAppsPlan{"MyApps", Shelf::MyApps, -3.6F, 0.78F, 0.37F, 10.5F, true};
constexpr ShelfPlan kShopPlan{"Shop", Shelf::Shop, -3.6F, 0.78F, 0.37F, 10.5F, true};
constexpr float kTilt = 6;
constexpr float kFieldOfView = 28;
/// The room is laid out for a desktop's screen: a wider one sees the same rows, and more of the room beside
/// them. A row under another is framed by the whole width, since it is seen only up to the plank above: the
/// larger pills of a phone would otherwise stand over its tallest boxes.
constexpr float kWidestFramedAspect = 16.0F / 9;

template <std::derived_from<GameboxShelf> Kind>
GameboxShelf& AddShelf(SceneObject& shelves, const ShelfPlan& plan,
                       ShelfVirtualCameraController& controller) {
  SceneObject& row = Place(shelves, plan.name, {0, room::HeightOf(plan.shelf), 0});
  row.AddComponent<hfi::core::input::VersionedParentTransform>();
  auto& shelf = row.AddComponent<Kind>();
  shelf.shelf = plan.shelf;
  shelf.firstSlot = Place(row, "FirstSlot", {plan.rowStart, 0, 0}).transform();
  shelf.padding = 0.13F;
  shelf.targetGroup = row.AddComponent<runtime::TargetGroup>();

  const float ceiling =
      plan.underAnother ? room::HeightOf(Shelf::MyGames) - room::HeightOf(Shelf::MyApps) : 0;
  // The middle of the view, on the row, while the row is empty.
  const float middle =
      plan.underAnother ? ceiling - plan.distance * std::tan(glm::radians(kFieldOfView / 2)) : 0.75F;
  const float eyeHeight = middle + plan.distance * std::tan(glm::radians(kTilt));
  SceneObject& view = Place(row, "View", {0, eyeHeight, -plan.distance}, {kTilt, 0, 0});
  auto& camera = view.AddComponent<VirtualCamera>();
  camera.fieldOfView = kFieldOfView;
  camera.group = shelf.targetGroup;
  camera.framing = {plan.widthOnScreen, 1};
  camera.widestFramingAspect = plan.underAnother ? 0 : kWidestFramedAspect;
  camera.groupPosition = {0.5F, plan.heightOnScreen};
  camera.ceiling = ceiling;
  // Near enough that a phone's screen, as wide as it is, takes a row of five.
  camera.minDistance = plan.underAnother ? 7 : 10;
  auto& shelfCamera = view.AddComponent<GameboxShelfVirtualCamera>();
  shelfCamera.vCam = camera;
  controller.shelfCameras.push_back({plan.shelf, shelfCamera});
  return shelf;
}

/// The slate stands only while it is seen whole, or the view is on its way: a view at rest that sees no more
/// than its top, as the one of the row above does on a desktop's or a phone's screen, would show a bare board
/// under that row. Its words likewise wait until it is whole, rather than being cut through by the bar; one
/// view that sees it whole, as that of the row above does on a tablet's squarer screen, keeps both.
class SlateWhileWhole : public Component {
 public:
  Ref<SceneObject> stand;
  Ref<SceneObject> chalk;
  Ref<Transform> face;
  Ref<runtime::RectTransform> view;
  Vector2 size;

 private:
  void LateUpdate() override {
    const Ref<runtime::Camera> camera = runtime::Camera::Main();
    if (!camera) return;
    const Rect inView = view->ScreenRect();
    bool whole = true;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
      const Vector3 point = face->TransformPoint({corner * size / 2.0F, 0});
      whole = whole && inView.Contains(camera->WorldToScreenPoint(point));
    }
    const Ref<runtime::CameraDirector> director = camera->GetComponent<runtime::CameraDirector>();
    const bool moving = director && director->IsBlending();
    if (stand->ActiveSelf() != (whole || moving)) stand->SetActive(whole || moving);
    if (chalk->ActiveSelf() != whole) chalk->SetActive(whole);
  }
};

/// A slate that stands where the boxes for sale would.
SceneObject& AddEmptyShopSign(SceneObject& row, const Box& view) {
  constexpr Vector2 kSize{4.2F, 1.6F};
  constexpr float kUnitsPerLength = 130;
  SceneObject& sign = Place(row, "Sign");
  sign.SetActive(false);
  SceneObject& stand = Place(sign, "Stand");
  SceneObject& slate = room::BuildFrame(stand, kSize, room::Matt(Color::Hex(0x222B28)));

  SceneObject& sheet = slate.CreateChild<runtime::RectTransform>("Chalk");
  auto& canvas = sheet.AddComponent<runtime::Canvas>();
  canvas.SetMode(runtime::CanvasMode::World);
  canvas.SetScaleFactor(2);
  runtime::RectTransform::Of(sheet)->SetSize(kSize * kUnitsPerLength);
  sheet.transform().SetLocalPosition({0, 0, -0.01F});
  sheet.transform().SetLocalScale(Vector3(1 / kUnitsPerLength));
  const Box lines = Box(sheet).Column(kSmallGap).Pad(kWideGap).Centered();
  lines.Title("shelf.shop.empty.title").Tinted(Tone::Accent);
  lines.Lead("shelf.shop.empty.body");
  sheet.SetActive(false);
  auto& whole = sign.AddComponent<SlateWhileWhole>();
  whole.stand = stand;
  whole.chalk = sheet;
  whole.face = slate.transform();
  whole.view = runtime::RectTransform::Of(view.Object());
  whole.size = kSize;
  return sign;
}

/// The view gives a little, and springs back. A row that has boxes places its camera by them, and one seen up
/// to the plank above by that height.
runtime::Clip Bump(const GameboxShelf& shelf, float rise) {
  using namespace runtime::clips;
  constexpr float kOut = 0.12F;
  constexpr float kBack = 0.3F;
  VirtualCamera& camera = *shelf.GetComponentInChildren<VirtualCamera>(Inactive::Include);
  const Vector3 eye = camera.transform().LocalPosition();
  const Vector2 rest = camera.groupPosition;
  const float ceiling = camera.ceiling;
  runtime::Clip clip{Move(camera, eye + Vector3(0, rise, 0)).Over(kOut),
                     Move(camera, eye).After(kOut).Over(kBack)};
  if (ceiling > 0) {
    clip.Add(Set(camera, &VirtualCamera::ceiling, ceiling + rise).Over(kOut));
    clip.Add(Set(camera, &VirtualCamera::ceiling, ceiling).After(kOut).Over(kBack));
  } else {
    clip.Add(Set(camera, &VirtualCamera::groupPosition, rest - Vector2(0, rise / 8)).Over(kOut));
    clip.Add(Set(camera, &VirtualCamera::groupPosition, rest).After(kOut).Over(kBack));
  }
  return clip;
}

/// Down from a pill leads to a box of the shelf in view: the search straight down from the pills, which stand
/// over the top row, found a box of that row even while the camera showed another. A box of a shelf out of
/// view gives way to the one of the shelf in view that stands nearest the middle of its row.
class PillsLeadDownToTheShelfInView : public Component {
 public:
  Ref<ShelfVirtualCameraController> cameras;
  std::vector<Ref<GameboxShelf>> shelves;
  hfi::core::input::Selectables pills;

 private:
  void Update() override {
    int boxes = 0;
    for (const Ref<GameboxShelf>& shelf : shelves) {
      boxes += shelf ? shelf->sceneObject().ChildCount() : 0;
    }
    const Shelf inView = cameras->ActiveShelf();
    if (inView == shownShelf && boxes == shownBoxes) return;
    shownShelf = inView;
    shownBoxes = boxes;
    lead(inView);
  }

  void lead(Shelf inView) {
    hfi::core::input::Selectables outOfView;
    std::vector<std::pair<float, Ref<runtime::Selectable>>> candidates;
    for (const Ref<GameboxShelf>& shelf : shelves) {
      if (!shelf) continue;
      const auto controls = shelf->GetComponentsInChildren<runtime::Selectable>(Inactive::Include);
      if (shelf->shelf != inView) {
        std::ranges::copy(controls, std::back_inserter(outOfView));
        continue;
      }
      float middle = 0;
      for (const Ref<runtime::Selectable>& control : controls) {
        middle += control->transform().Position().x / static_cast<float>(controls.size());
      }
      for (const Ref<runtime::Selectable>& control : controls) {
        candidates.emplace_back(std::abs(control->transform().Position().x - middle), control);
      }
    }
    std::ranges::sort(candidates, {}, &std::pair<float, Ref<runtime::Selectable>>::first);
    hfi::core::input::Selectables nearestFirst;
    for (const auto& candidate : candidates) {
      nearestFirst.push_back(candidate.second);
    }
    for (const Ref<runtime::Selectable>& pill : pills) {
      auto& down = pill->sceneObject().GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>();
      down.NavigateDown.Replaced = outOfView;
      down.NavigateDown.Replacements = nearestFirst;
    }
  }

  std::optional<Shelf> shownShelf;
  int shownBoxes = -1;
};

Box AddToggles(Box stage, ShelfVirtualCameraController& controller, GameShelfCycle& cycle) {
  // As far apart, and as far inside the edge, as twice the reach of the ring of the keys, which then stands
  // clear of the next pill and of the edge.
  const Box toggles = stage.Row(kSmallGap)
                          .Named("ShelfToggles")
                          .Pin(Anchor::UpperCenter, {0, -kGap})
                          .Pad(kSmallGap)
                          .Exclusive();
  toggles.Backed(Tone::Ground).Outlined(Tone::Line).Rounded(kRound);
  toggles.Shadowed({.color = Color::Black().WithAlpha(0.6F), .blur = 32});
  const auto add = [&](Shelf shelf, const char* key, auto handler) {
    cycle.m_ShelfToggles.push_back({shelf, toggles.Pill(key).OnChange(controller, handler)});
  };
  add(Shelf::MyGames, "shelf.mygames", &ShelfVirtualCameraController::Event_SetMyGamesShelfActive);
  add(Shelf::MyApps, "shelf.myapps", &ShelfVirtualCameraController::Event_SetMyAppsShelfActive);
  add(Shelf::Shop, "shelf.shop", &ShelfVirtualCameraController::Event_SetShopShelfActive);
  // Left and Right go along the pills and stop at either end, where the search slanted down to a box.
  using hfi::core::input::AdvancedSelectableNavigation;
  const auto& pills = cycle.m_ShelfToggles;
  for (std::size_t i = 0; i < pills.size(); ++i) {
    auto& navigation = pills[i].Toggle->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>();
    navigation.NavigateLeft.FallbackToAutomaticSearchBehaviour = false;
    navigation.NavigateRight.FallbackToAutomaticSearchBehaviour = false;
    if (i > 0) {
      navigation.NavigateLeft.TargetSelectables = {pills[i - 1].Toggle};
    }
    if (i + 1 < pills.size()) {
      navigation.NavigateRight.TargetSelectables = {pills[i + 1].Toggle};
    }
  }
  return toggles;
}

}  // namespace

void BuildShelves(SceneObject& scene, Box stage, SceneObject& navigation, Shelf first) {
  room::BuildCamera(scene);
  SceneObject& shelves = Place(room::BuildRoom(scene), "Shelves");
  shelves.SetTag(Finder::TAG);
  auto& controller = shelves.AddComponent<ShelfVirtualCameraController>();
  GameboxShelf& games = AddShelf<MyGamesShelf>(shelves, kGamesPlan, controller);
  GameboxShelf& apps = AddShelf<MyAppsShelf>(shelves, kAppsPlan, controller);
  GameboxShelf& shop = AddShelf<ShopShelf>(shelves, kShopPlan, controller);
  shop.emptyNotice = AddEmptyShopSign(shop.sceneObject(), stage);

  auto& cycle = shelves.AddComponent<GameShelfCycle>();
  cycle.index = static_cast<int>(first);
  runtime::Animate(shelves)
      .OnTrigger("TopBump", Bump(games, 0.3F))
      .OnTrigger("BottomBump", Bump(shop, -0.3F));
  cycle.cameraBumpAnimator = shelves.GetComponent<runtime::Animator>();
  auto& swipes = shelves.AddComponent<TouchSwipeHandler>();
  swipes.minSwipeDistance = kSwipeDistance;
  swipes.onSwipe.Bind(cycle, &GameShelfCycle::Event_DoPan);

  const Box toggles = AddToggles(stage, controller, cycle);
  auto& leadDown = shelves.AddComponent<PillsLeadDownToTheShelfInView>();
  leadDown.cameras = controller;
  leadDown.shelves = {games, apps, shop};
  for (const GameShelfCycle::ShelfToggle& pill : cycle.m_ShelfToggles) {
    leadDown.pills.emplace_back(pill.Toggle);
  }
  auto& context = shelves.AddComponent<hfi::core::input::context::CreateMultiHeirarchyInputContext>();
  context.hierarchyParents = {toggles.Object().transform(), shelves.transform(), navigation.transform()};

  // While a box is held, the way to another shelf is to put it back.
  using runtime::clips::Enable;
  runtime::Animate(BuildGameboxPrompt(stage, navigation))
      .Hides("Visible", {toggles})
      .Flag("Visible", {Enable(swipes, false)}, {Enable(swipes, true)});
}

}  // namespace hub
