#include "hub/screens/room/boxes.h"

#include <array>

#include "foundation/text/l.h"
#include "hub/gamebox/gamebox.h"
#include "hub/screens/room/box_art.h"
#include "hub/screens/room/stage.h"
#include "input/gestures/touch_swipe_handler.h"
#include "online/catalog/catalog.h"
#include "runtime/assets/resources.h"
#include "runtime/core/task.h"
#include "runtime/physics/collider.h"
#include "runtime/ui/widgets/selectable.h"
#include "theme/palette.h"

namespace hub::room {

namespace {

using namespace runtime;
using ldg::catalog::CatalogGameboxData;

/// Dealt out in turn, so that a row looks like a collection and not like a series.
constexpr std::array<Vector3, 7> kSizes{{{1.42F, 1.92F, 0.42F},
                                         {1.3F, 1.74F, 0.36F},
                                         {1.36F, 1.82F, 0.3F},
                                         {1.26F, 1.69F, 0.34F},
                                         {1.4F, 1.88F, 0.4F},
                                         {1.22F, 1.64F, 0.28F},
                                         {1.33F, 1.78F, 0.38F}}};
/// The shelf shows a box's cover at a fraction of its size. Drawn out, the box fills much of the screen, so
/// its cover is painted again at full size, away from the main thread, and takes the front once it is ready.
class FullCover : public Component {
 public:
  FullCover(Ref<MeshRenderer> faces, std::string folder, std::string name)
      : faces(std::move(faces)), folder(std::move(folder)), name(std::move(name)) {}

  void Paint() {
    if (!started) {
      started = true;
      StartRoutine(paint());
    }
  }

 private:
  Routine paint() {
    const auto painting = runtime::RunInBackground(
        [coverArt = CoverArtOf(folder)] { return coverArt ? PaintCoverArt(coverArt, 1) : nullptr; });
    co_yield painting;
    const TexturePtr cover = painting.Result();
    if (!cover || !faces || faces->Materials().empty()) co_return;
    LetterCover(*cover, name, 1);
    faces->Materials().front()->SetTexture(Material::kTexture, cover);
  }

  Ref<MeshRenderer> faces;
  std::string folder;
  std::string name;
  bool started = false;
};

/// Where the keys or the pad stand on the box: a thin ring in the colour of text, just clear of the cover, as
/// the controls of the screens wear it. The glow alone is lost on a warm cover.
SceneObject& AddFocusRing(SceneObject& body, Vector3 size) {
  constexpr float kReach = 0.035F;
  constexpr float kWidth = 0.03F;
  SceneObject& ring = Place(body, "FocusRing", {0, 0, -size.z / 2 - 0.01F});
  const float across = size.x / 2 + kReach + kWidth / 2;
  const float up = size.y / 2 + kReach + kWidth / 2;
  const Vector2 rail(size.x + 2 * (kReach + kWidth), kWidth);
  const Vector2 post(kWidth, size.y + 2 * kReach);
  for (const auto& [position, extent] :
       {std::pair{Vector3(0, up, 0), rail}, std::pair{Vector3(0, -up, 0), rail},
        std::pair{Vector3(-across, 0, 0), post}, std::pair{Vector3(across, 0, 0), post}}) {
    AddHaze(ring, position, extent, 0.006F, theme::kLodge.text);
  }
  ring.SetActive(false);
  return ring;
}

/// Frames the box, once it has been drawn out, in the part of the screen that the prompt leaves free.
VirtualCamera& AddCloseUp(SceneObject& box, Vector3 centre) {
  SceneObject& focus = Place(box, "Focus", centre);
  auto& group = focus.AddComponent<TargetGroup>();
  group.AddMember(focus.transform(), 1, 1);
  auto& camera = Place(box, "CloseUp", {}, {5, 0, 0}).AddComponent<VirtualCamera>();
  camera.fieldOfView = 28;
  camera.group = group;
  camera.framing = {0.44F, 0.8F};
  camera.groupPosition = {0.29F, 0.55F};
  return camera;
}

SceneObject& BuildBox(SceneObject& parent, const CatalogGameboxData& title, const std::string& folder,
                      Vector3 size) {
  using namespace clips;
  const Vector3 middle(0, size.y / 2, 0);
  const Vector3 drawnOut(0, 0.1F, -1.9F);

  SceneObject& box = Place(parent, title.Alias);
  box.AddComponent<BoxCollider>(size, middle);
  box.AddComponent<Selectable>();
  box.AddComponent<hfi::core::input::TouchSwipeRaycastTarget>();
  AddShadows(box, size);

  SceneObject& hand = Place(box, "Hand");
  SceneObject& body = Place(hand, "Body", middle);
  auto& faces = body.AddComponent<MeshRenderer>(MakeBoxMesh(size, 0.015F), nullptr);
  const std::string name = L::LT(title.Name);
  faces.SetMaterials(PaintBox(folder, name));
  auto& fullCover = box.AddComponent<FullCover>(Ref(faces), folder, name);
  SoftShape& glow =
      AddHaze(body, {0, 0, size.z / 2}, Vector2(size) + 0.12F, 0.3F, theme::kLodge.accent.WithAlpha(0));
  SceneObject& focusRing = AddFocusRing(body, size);

  // Hangs between the drawn-out box and the bookcase.
  SoftShape& dusk = AddHaze(box, {0, 0, -1.15F}, {60, 40}, 0, Color::Black().WithAlpha(0));
  dusk.SetSortingOrder(1);
  const auto dim = [&](float alpha) {
    return Set(dusk, &SoftShape::Alpha, &SoftShape::SetAlpha, alpha).Over(0.4F);
  };
  const auto light = [&](float strength) -> Clip {
    constexpr float kSeconds = 0.15F;
    return {Set(glow, &SoftShape::Alpha, &SoftShape::SetAlpha, strength).Over(kSeconds),
            Set(faces, &MeshRenderer::Highlight, &MeshRenderer::SetHighlight, 0.5F * strength).Over(kSeconds),
            Move(body, middle + strength * Vector3(0, 0.07F, -0.2F)).Over(kSeconds)};
  };
  // It comes clear of its neighbours before it turns, and is straight again before it is back among them.
  Animate(box)
      .Choose({{{Is("Highlighted"), IsNot("Selected")}, light(1)}, {{}, light(0)}})
      .Choose({{{Is("Focused"), IsNot("Selected")}, {Show(focusRing)}}, {{}, {Hide(focusRing)}}})
      .Flag("Selected",
            {dim(0.55F), Call(fullCover, &FullCover::Paint), Move(hand, drawnOut).Over(0.45F),
             Turn(hand, {0, -22, 0}).After(0.12F).Over(0.45F, Ease::InOutSine)},
            {dim(0), Turn(hand, {}).Over(0.22F), Move(hand, {}).Over(0.45F, Ease::InOutCubic)});

  auto& behaviour = box.AddComponent<ldg::ui::gamebox::Gamebox>();
  behaviour.gameboxProvider = box.AddComponent<SubscriptionProvider>();
  behaviour.animator = box.GetComponent<Animator>();
  behaviour.vCam = AddCloseUp(box, middle + drawnOut);
  return box;
}

}  // namespace

void RegisterBoxTemplates() {
  const auto assets = ldg::catalog::BuiltInAssets();
  std::size_t count = 0;
  for (const CatalogGameboxData& title : ldg::catalog::BuiltInTitles()) {
    const std::string folder = FolderOf(title);
    const Vector3 size = kSizes[count++ % kSizes.size()];
    Resources::RegisterTemplate(
        assets->GetBoxTemplate(title.Alias),
        [=](SceneObject& parent) -> SceneObject& { return BuildBox(parent, title, folder, size); });
  }
}

}  // namespace hub::room
