#include "hub/screens/room/boxes.h"

#include <array>
#include <map>

#include "foundation/text/l.h"
#include "hub/gamebox/gamebox.h"
#include "hub/screens/room/stage.h"
#include "input/gestures/touch_swipe_handler.h"
#include "online/catalog/catalog.h"
#include "runtime/assets/resources.h"
#include "runtime/core/statics.h"
#include "runtime/core/task.h"
#include "runtime/physics/collider.h"
#include "runtime/text/draw_text.h"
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
constexpr int kCoverWidth = 650;
constexpr int kCoverHeight = 870;
constexpr int kSpineWidth = 160;
constexpr Color kLettering = Color::Hex(0xFFF4DE);
constexpr Pixel kFrameInk{255, 236, 196, 150};
/// Threads that paint the boxes' art ahead: few, because each holds several copies of a cover while it works.
constexpr std::size_t kPainters = 2;

void Letter(Texture& target, const std::string& name, float size, Vector2 topLeft, Vector2 area) {
  Lettering lettering{.style = {.font = {"Vollkorn", FontSpec::kBold}, .size = size, .lineHeight = 1},
                      .color = Color::Black().WithAlpha(0.45F),
                      .topLeft = topLeft + Vector2(1, 4),
                      .size = area};
  DrawText(target, name, lettering);
  lettering.color = kLettering;
  lettering.topLeft = topLeft;
  DrawText(target, name, lettering);
}

void DrawFrame(Texture& target) {
  constexpr int kInset = 20;
  constexpr int kWidth = 4;
  for (int line = kInset; line < kInset + kWidth; ++line) {
    for (int x = kInset; x < target.Width() - kInset; ++x) {
      target.Blend(x, line, kFrameInk);
      target.Blend(x, target.Height() - 1 - line, kFrameInk);
    }
    for (int y = kInset + kWidth; y < target.Height() - kInset - kWidth; ++y) {
      target.Blend(line, y, kFrameInk);
      target.Blend(target.Width() - 1 - line, y, kFrameInk);
    }
  }
}

/// What of a box's pictures needs no fonts, and so can be painted away from the main thread: the cover's
/// art in its frame, and the spine's cloth, lying on its side, in its frame.
struct BoxArt {
  TexturePtr cover;
  TexturePtr lyingSpine;
};

BoxArt PaintArt(const SpritePtr& coverArt) {
  const TexturePtr cover = coverArt->ToTexture(kCoverWidth, kCoverHeight);
  DrawFrame(*cover);
  // Taken beside the frame, where neither it nor the lettering reaches.
  const Pixel sky = cover->At(4, kCoverHeight / 5);
  const auto lying = std::make_shared<Texture>(kCoverHeight, kSpineWidth, sky);
  DrawFrame(*lying);
  return {cover, lying};
}

/// The boxes' art that is being painted ahead, by the box's folder.
struct ArtAhead {
  std::map<std::string, runtime::Task<BoxArt>> byFolder;
};

std::string FolderOf(const CatalogGameboxData& title) {
  return ldg::catalog::BuiltInAssets()->baseAssetPath + "/" + title.Alias + "/";
}

/// Art painted ahead is handed over once, so that its pixels are not kept twice.
BoxArt TakeArt(const std::string& folder) {
  auto& ahead = Static<ArtAhead>().byFolder;
  if (const auto found = ahead.find(folder); found != ahead.end()) {
    const runtime::Task<BoxArt> painting = found->second;
    ahead.erase(found);
    painting.Wait();
    return painting.Result();
  }
  return PaintArt(Resources::LoadSprite(folder + "cover"));
}

/// The title runs from the top down.
TexturePtr LetterSpine(const std::string& name, Texture& lying) {
  Letter(lying, name, 84, {60, 20}, {kCoverHeight - 120, kSpineWidth - 40});
  const auto spine = std::make_shared<Texture>(kSpineWidth, kCoverHeight);
  for (int y = 0; y < kCoverHeight; ++y) {
    const std::span<Pixel> row = spine->EditRow(y);
    for (int x = 0; x < kSpineWidth; ++x) {
      row[x] = lying.At(y, kSpineWidth - 1 - x);
    }
  }
  return spine;
}

std::vector<MaterialPtr> PaintBox(const std::string& folder, const std::string& name) {
  const BoxArt art = TakeArt(folder);
  const Pixel sky = art.cover->At(4, kCoverHeight / 5);
  Letter(*art.cover, name, 108, {44, 40}, {kCoverWidth - 88, 180});
  const MaterialPtr front = Material::Lit(Color::White(), art.cover);
  front->SetFloat(Material::kGloss, 0.08F);
  return {front, Material::Lit(Color::White(), LetterSpine(name, *art.lyingSpine)),
          Material::Lit(Color::White(), std::make_shared<Texture>(1, 1, sky))};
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
  faces.SetMaterials(PaintBox(folder, L::LT(title.Name)));
  SoftShape& glow =
      AddHaze(body, {0, 0, size.z / 2}, Vector2(size) + 0.12F, 0.3F, theme::kLodge.accent.WithAlpha(0));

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
      .Flag("Selected",
            {dim(0.55F), Move(hand, drawnOut).Over(0.45F),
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

void PaintBoxArtAhead() {
  struct Order {
    SpritePtr coverArt;
    runtime::TaskCompletionSource<BoxArt> art;
  };
  auto& ahead = Static<ArtAhead>().byFolder;
  std::array<std::vector<Order>, kPainters> painters;
  std::size_t count = 0;
  for (const CatalogGameboxData& title : ldg::catalog::BuiltInTitles()) {
    const std::string folder = FolderOf(title);
    const SpritePtr coverArt = Resources::LoadSprite(folder + "cover");
    if (!coverArt || ahead.contains(folder)) continue;
    Order& order = painters[count++ % kPainters].emplace_back(Order{coverArt, {}});
    ahead.emplace(folder, order.art.GetTask());
  }
  for (std::vector<Order>& orders : painters) {
    if (orders.empty()) continue;
    runtime::RunInBackground([orders = std::move(orders)](const std::stop_token& stop) {
      for (const Order& order : orders) {
        if (stop.stop_requested()) {
          order.art.SetCanceled();
        } else {
          order.art.SetOutcomeOf([&] { return PaintArt(order.coverArt); });
        }
      }
    });
  }
}

}  // namespace hub::room
