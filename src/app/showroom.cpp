/*
 * Builds a small room with a shelf of game boxes, lit and framed by its own camera. BuildShowroom
 * makes the caption first, since every box keeps a reference to it, then the room, then one box
 * for each entry of kTitles. The boxes also join a target group, which the virtual camera takes as
 * its subject. From then on the pointer drives the scene: the camera's raycaster and the boxes'
 * colliders bring events to ShowroomBox, which changes the glow and the caption. BuildGallery puts
 * the kit's pages over the same room.
 */
#include "app/showroom.h"

#include <array>

#include "input/event_system_builder.h"
#include "runtime/assets/resources.h"
#include "runtime/physics/collider.h"
#include "runtime/render/light.h"
#include "runtime/render/renderer.h"
#include "runtime/render/virtual_camera.h"
#include "runtime/render/wood.h"
#include "runtime/scene/camera.h"
#include "runtime/text/draw_text.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/events/handlers.h"
#include "runtime/ui/label.h"
#include "runtime/vocabulary.h"
#include "theme/kit.h"
#include "theme/screen_registry.h"
#include "theme/screens/gallery.h"

namespace app {

namespace {

using namespace runtime;

// The alias is the folder of the art. The name is painted on the cover and also names the scene
// object, from which a click copies it into the caption.
struct Title {
  const char* alias;
  const char* name;
  Color sides;
};

constexpr std::array<Title, 6> kTitles{{
    {"tundra", "Azimuth", Color::Hex(0x1F3C5C)},
    {"cobalt", "Cascade", Color::Hex(0x27492F)},
    {"pomelo", "Corsair Tides", Color::Hex(0x124450)},
    {"mosaic", "Gobbet", Color::Hex(0x5C2A32)},
    {"willow", "Halcyon", Color::Hex(0x392F66)},
    {"harbor", "Hollow Trick", Color::Hex(0x2A2A4C)},
}};

constexpr Vector3 kBoxSize{1.3F, 1.74F, 0.34F};
constexpr float kBoxPitch = 1.52F;
constexpr float kWallZ = 0.6F;
constexpr Color kBrass = Color::Hex(0xE0A63C);
constexpr Color kCream = Color::Hex(0xF3EADB);

/// Lights a box up while the pointer is over it, and names it when it is clicked.
class ShowroomBox : public Component,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IPointerClickHandler {
 public:
  Ref<SoftShape> glow;
  Ref<Label> caption;

  void OnPointerEnter(PointerEventData& /*event*/) override { light(1); }
  void OnPointerExit(PointerEventData& /*event*/) override { light(0); }
  void OnPointerClick(PointerEventData& /*event*/) override { caption->SetText(sceneObject().Name()); }

 private:
  // Relies on the MeshRenderer that AddBox puts on the same object, and on the glow being set
  // before the first pointer event.
  void light(float strength) {
    glow->SetAlpha(strength);
    GetComponent<MeshRenderer>()->SetHighlight(strength);
  }
};

SceneObject& Place(SceneObject& parent, std::string name, Vector3 position, Vector3 degrees = {}) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles(degrees);
  return object;
}

void AddLights(SceneObject& room) {
  room.CreateChild("Ambient").AddComponent<Light>(LightKind::Ambient, Color::Hex(0xFFE9D6), 0.42F);
  Place(room, "Lamp", {-0.6F, 3.2F, -3.4F})
      .AddComponent<Light>(LightKind::Point, Color::Hex(0xFFEBCC), 1.2F, 10.5F);
}

void AddWallAndShelf(SceneObject& room) {
  const MaterialPtr boards =
      Material::Lit(Color::White(), PaintWood({.color = Color::Hex(0x5E4026), .boards = 4}));
  boards->SetVector(Material::kTiling, {6, 2, 0, 0});
  Place(room, "Wall", {0, 1, kWallZ}).AddComponent<MeshRenderer>(MakeQuadMesh({24, 14}), boards);

  const MaterialPtr plank =
      Material::Lit(Color::White(), PaintWood({.color = Color::Hex(0xA87442), .grain = Wood::Grain::Across}));
  plank->SetFloat(Material::kGloss, 0.2F);
  // The middle is at height -0.1 and the plank is 0.2 thick, so its top is at 0, where the boxes
  // stand. In depth it runs from -0.7 to 0.6, which is just where the wall is.
  Place(room, "Shelf", {0, -0.1F, -0.05F})
      .AddComponent<MeshRenderer>(MakeBoxMesh({10.2F, 0.2F, 1.3F}, 0.03F), plank);
  Place(room, "ShelfShadow", {0, -0.5F, kWallZ})
      .AddComponent<SoftShape>(Vector2(10.4F, 1.0F), 0.8F, Color::Black().WithAlpha(0.6F));
}

// Without art the box gets its plain side colour and no painted title, so a title with no cover
// still has its place on the shelf.
MaterialPtr CoverOf(const Title& title) {
  const SpritePtr art = Resources::LoadSprite(std::string("art/titles/") + title.alias + "/cover");
  if (!art) return Material::Lit(title.sides);
  // The size has the proportions of the box's front, 400 pixels for each unit: 1.3 by 1.74 gives
  // 520 by 696. Change it along with kBoxSize, or the cover is stretched.
  const TexturePtr cover = art->ToTexture(520, 696);
  DrawText(*cover, title.name,
           {.style = {.font = {"Vollkorn", FontSpec::kBold}, .size = 72},
            .color = kCream,
            .topLeft = {40, 36},
            .size = {440, 130}});
  const MaterialPtr material = Material::Lit(Color::White(), cover);
  material->SetFloat(Material::kGloss, 0.12F);
  return material;
}

SceneObject& AddBox(SceneObject& row, const Title& title, float x, Label& caption) {
  SceneObject& box = Place(row, title.name, {x, kBoxSize.y / 2, 0});
  box.AddComponent<MeshRenderer>(MakeBoxMesh(kBoxSize, 0.015F), nullptr)
      .SetMaterials({CoverOf(title), Material::Lit(title.sides)});
  box.AddComponent<BoxCollider>(kBoxSize);

  const Color shade = Color::Black().WithAlpha(0.55F);
  // The sideways shift grows from -0.13 for the box at -3.8 to 0.25 for the one at 3.8, so the
  // shadows at both ends lean away from the lamp.
  Place(box, "WallShadow", {x * 0.05F + 0.06F, -0.12F, kWallZ})
      .AddComponent<SoftShape>(Vector2(kBoxSize), 0.5F, shade);
  Place(box, "ShelfShadow", {0, -kBoxSize.y / 2, 0.08F}, {90, 0, 0})
      .AddComponent<SoftShape>(Vector2(kBoxSize.x + 0.1F, kBoxSize.z + 0.3F), 0.25F, shade);

  auto& behaviour = box.AddComponent<ShowroomBox>();
  behaviour.caption = caption;
  // Sits inside the box, 0.085 in front of its middle, and is 0.06 larger than the front, so just
  // a rim shows around the box. It starts at zero alpha and stays unseen until the pointer enters.
  behaviour.glow = Place(box, "Glow", {0, 0, -kBoxSize.z / 4})
                       .AddComponent<SoftShape>(Vector2(kBoxSize) + 0.06F, 0.3F, kBrass.WithAlpha(0));
  return box;
}

void AddCamera(SceneObject& scene, TargetGroup& boxes) {
  SceneObject& camera = scene.CreateChild("Camera");
  camera.SetTag(kMainCameraTag);
  camera.AddComponent<Camera>().SetClipPlanes(0.5F, 50);
  camera.AddComponent<PhysicsRaycaster>();
  camera.AddComponent<CameraDirector>();

  auto& view = Place(scene, "ShelfView", {}, {4, 0, 0}).AddComponent<VirtualCamera>();
  view.fieldOfView = 32;
  view.group = boxes;
  view.framing = {0.92F, 0.6F};
  view.groupPosition = {0.5F, 0.47F};
}

Label& AddCaption(SceneObject& scene) {
  SceneObject& canvas = scene.CreateChild<RectTransform>("Interface");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();

  auto& caption = canvas.CreateChild<RectTransform>("Caption").AddComponent<PlainLabel>();
  caption.rectTransform().Pin({0.5F, 1}, {800, 64}, {0, -48});
  caption.SetStyle({.font = {"Vollkorn", FontSpec::kBold}, .size = 34});
  caption.SetAlignment(TextAnchor::MiddleCenter);
  caption.SetColor(kCream);
  caption.SetText("Game Lodge");
  return caption;
}

}  // namespace

void BuildShowroom(SceneObject& scene) {
  hfi::core::input::BuildEventSystem(scene);
  Label& caption = AddCaption(scene);
  SceneObject& room = scene.CreateChild("Room");
  AddLights(room);
  AddWallAndShelf(room);

  SceneObject& row = room.CreateChild("Boxes");
  auto& boxes = row.AddComponent<TargetGroup>();
  // Centres the row: six boxes have five steps between their middles, so the first is at -1.52 * 5
  // / 2 = -3.8 and the last at 3.8.
  float x = -kBoxPitch * (kTitles.size() - 1) / 2;
  for (const Title& title : kTitles) {
    boxes.AddMember(AddBox(row, title, x, caption).transform(), 1, kBoxSize.x / 2);
    x += kBoxPitch;
  }
  AddCamera(scene, boxes);
}

void BuildGallery(SceneObject& scene) {
  // A missing event system is taken as the sign that start-up has not run, and then the texts have
  // to be chosen here.
  if (!EventSystem::Current()) {
    theme::Screens::UseEnglishTexts();
    hfi::core::input::BuildEventSystem(scene);
  }
  BuildShowroom(scene);
  theme::BuildGallery(theme::ScreenCanvas(scene, "Kit", 1));
}

}  // namespace app
