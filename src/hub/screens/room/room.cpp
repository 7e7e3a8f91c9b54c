/*
 * Builds the room in a space of its own: lights, wall, floor, bookcase and ornaments hang under
 * one object, which BuildRoom turns by 180 degrees and returns. Most measures follow from the
 * shelf spacing, the case width and the wall's depth, so that planks, doors, posts and wall pieces
 * meet. PaintRoomAhead may run first to start the pictures on a worker; the build asks for them by
 * the same names, and paints those that nobody has begun. The camera hangs under the scene itself,
 * so the room's turn does not affect it.
 */
#include "hub/screens/room/room.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "hub/display/quality_tiers.h"
#include "hub/screens/room/props.h"
#include "runtime/render/light.h"
#include "runtime/render/virtual_camera.h"
#include "runtime/render/wood.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/events/event_system.h"
#include "theme/palette.h"

namespace hub::room {

namespace {

using ldg::ui::shelf::Shelf;
using runtime::Light, runtime::LightKind, runtime::Wood;

constexpr float kShelfSpacing = 2.6F;
constexpr float kCaseWidth = 13.7F;
constexpr float kCaseDepth = 1.5F;
// With a depth of 1.5 and the wall at 0.75 this is 0: the case reaches from the wall to -0.75,
// towards the camera.
constexpr float kCaseZ = kWallZ - kCaseDepth / 2;
constexpr float kPlankThickness = 0.2F;
constexpr float kPostWidth = 0.34F;
// The top is 2.6 above height 0 and the floor 7.8 below it, so the case is 10.4 high.
constexpr float kTop = kShelfSpacing;
constexpr float kFloor = -3 * kShelfSpacing;

constexpr Color kWine = Color::Hex(0x7E2F35);
constexpr Color kMoss = Color::Hex(0x3F6146);
constexpr Color kInk = Color::Hex(0x2C4260);
constexpr Color kOchre = Color::Hex(0xB5812F);
constexpr Color kPlum = Color::Hex(0x54395E);
constexpr Color kClay = Color::Hex(0xB5623C);
constexpr Color kIvory = Color::Hex(0xF6ECD6);

/// The room's timbers.
constexpr Wood kFloorWood{.color = Color::Hex(0x4E3220), .boards = 4};
constexpr Wood kBackWood{.color = Color::Hex(0x46301F), .boards = 4};
constexpr Wood kShelfWood{.color = Color::Hex(0x8A5F3A), .grain = Wood::Grain::Across};
constexpr Wood kPostWood{.color = Color::Hex(0x6E4A2E)};
constexpr std::string_view kPicture = "art/titles/rivet/key";
constexpr int kPictureWidth = 384;

// The key under which the painted wood is kept and shared. Woods equal in colour, grain and boards
// get the same picture, so another field that changes the look would have to become part of the
// name.
std::string NameOf(const Wood& wood) {
  return "wood " + std::to_string(wood.color.r) + " " + std::to_string(wood.color.g) + " " +
         std::to_string(wood.color.b) + (wood.grain == Wood::Grain::Across ? " across " : " upright ") +
         std::to_string(wood.boards);
}

MaterialPtr Timber(const Wood& wood, Vector2 tiling) {
  const MaterialPtr material =
      Material::Lit(Color::White(), PictureOf(NameOf(wood), [&] { return runtime::PaintWood(wood); }));
  // The tiling belongs to the material and not to the shared picture, so pieces of different size
  // can repeat one wood differently.
  material->SetVector(Material::kTiling, {tiling, 0, 0});
  return material;
}

void AddLights(SceneObject& room) {
  const Color warm = Color::Hex(0xFFEBD2);
  Place(room, "Ambient").AddComponent<Light>(LightKind::Ambient, warm, 0.44F);
  Place(room, "Ceiling", {0, 2.2F, -6.5F}).AddComponent<Light>(LightKind::Point, warm, 0.95F, 17.0F);
  SceneObject& hearth = Place(room, "Hearth", {0, -4.6F, -4.5F});
  hearth.AddComponent<Light>(LightKind::Point, warm, 0.55F, 8.5F);
  // Every light costs time on every pixel.
  room.AddComponent<ldg::quality::LodgeEnableForQuality>().disableObjects = {hearth};
}

/// The edges of pieces no longer than `kWallPiece` that fill each span between `marks`, marks included.
std::vector<float> PieceEdges(std::initializer_list<float> marks) {
  constexpr float kWallPiece = 5.5F;
  // The first mark is read at once, so the list must not be empty.
  std::vector<float> edges{*marks.begin()};
  for (const float* mark = marks.begin(); mark + 1 != marks.end(); ++mark) {
    const float span = mark[1] - mark[0];
    // Rounded up to keep within the limit: the case's 13.7 gives 2.49, hence 3 pieces of about
    // 4.57. Two equal marks give no piece and add no edge.
    const int pieces = static_cast<int>(std::ceil(span / kWallPiece));
    for (int piece = 1; piece <= pieces; ++piece) {
      edges.push_back(mark[0] + span * static_cast<float>(piece) / static_cast<float>(pieces));
    }
  }
  return edges;
}

/// Painted panels between raised stiles, and floorboards.
void AddWallAndFloor(SceneObject& room) {
  constexpr float kPanelWidth = 2.35F;
  constexpr float kHeight = 20;
  constexpr float kWidth = 44;
  // The wall lies 0.08 behind the case's back. Stiles stand out from it by 0.06 and rails by 0.07,
  // so both stay behind the back; thicker ones would come through.
  SceneObject& wall = Place(room, "Wall", {0, kFloor + kHeight / 2, kWallZ + 0.08F});
  // In pieces, so that the camera leaves out those that it cannot see; the rest are drawn together. None
  // is laid where the bookcase's back hides the wall from every side.
  const std::vector<float> across = PieceEdges({-kWidth / 2, -kCaseWidth / 2, kCaseWidth / 2, kWidth / 2});
  const std::vector<float> up = PieceEdges({kFloor, kTop, kFloor + kHeight});
  const MaterialPtr paint = Matt(Color::Hex(0x1F3A32));
  for (std::size_t column = 0; column + 1 < across.size(); ++column) {
    for (std::size_t row = 0; row + 1 < up.size(); ++row) {
      const Vector2 min(across[column], up[row]);
      const Vector2 max(across[column + 1], up[row + 1]);
      const Vector2 middle = (min + max) / 2.0F;
      // The case's edges are among the marks, so a piece is either wholly behind the case or
      // wholly beside or above it, and its middle decides. Of 9 columns by 4 rows, 3 by 2 are
      // skipped and 30 sheets remain.
      if (std::abs(middle.x) < kCaseWidth / 2 && middle.y < kTop) continue;
      // The edges are heights in the room, while the wall's own origin is at 2.2, which is taken
      // off here.
      AsSheet(Place(wall, "Paint", {middle - Vector2(0, kFloor + kHeight / 2), 0}), max - min, paint);
    }
  }
  const MaterialPtr moulding = Matt(Color::Hex(0x27463C));
  // The half step puts 16 stiles evenly about the middle, from -17.625 to 17.625, with none at 0.
  for (int stile = -8; stile < 8; ++stile) {
    SceneObject& place = Place(wall, "Stile", {(static_cast<float>(stile) + 0.5F) * kPanelWidth, 0, 0});
    AsBlock(place, {0.3F, kHeight, 0.12F}, moulding, 0.05F);
    AddHaze(place, {0, 0, -0.005F}, {0.42F, kHeight}, 0.2F, Color::Black().WithAlpha(0.4F));
  }
  for (const float height : {kFloor + 0.2F, -4.6F, 5.0F}) {
    AsBlock(Place(room, "Rail", {0, height, kWallZ + 0.08F}), {kWidth, 0.4F, 0.14F}, moulding, 0.05F);
  }
  // Laid flat, its 16 units of depth reach from -15 to 1, past the wall at 0.83, so that no gap
  // opens at the foot of the wall.
  AsSheet(Place(room, "Floor", {0, kFloor, -7}, {90, 0, 0}), {kWidth, 16}, Timber(kFloorWood, {9, 2}));
}

/// With the shade that it casts on what is below, and the strip of lamplight under its lip.
void AddPlank(SceneObject& bookcase, float height, const MaterialPtr& wood) {
  // The height is that of the upper face, on which things stand, so the block's centre goes half a
  // thickness lower.
  SceneObject& plank = Place(bookcase, "Plank", {0, height - kPlankThickness / 2, kCaseZ});
  AsBlock(plank, {kCaseWidth, kPlankThickness, kCaseDepth}, wood, 0.035F);
  // Reaches from the upper face to 0.5 below it, of which the plank covers the first 0.2. It hangs
  // 0.02 before the back so that the two do not share a plane.
  AddHaze(bookcase, {0, height - 0.25F, kWallZ - 0.02F}, {kCaseWidth, 0.5F}, 0.5F,
          Color::Black().WithAlpha(0.55F));
}

void AddCupboard(SceneObject& bookcase, const MaterialPtr& wood) {
  constexpr int kDoors = 6;
  constexpr float kDoorWidth = kCaseWidth / kDoors;
  // From the floor to the underside of a plank one spacing above it: 2.6 less 0.2 is 2.4.
  constexpr float kDoorHeight = kShelfSpacing - kPlankThickness;
  for (int index = 0; index < kDoors; ++index) {
    const float x = (static_cast<float>(index) + 0.5F) * kDoorWidth - kCaseWidth / 2;
    SceneObject& door = Place(bookcase, "Door", {x, kFloor + kDoorHeight / 2, kWallZ - kCaseDepth + 0.14F});
    AsBlock(door, {kDoorWidth - 0.02F, kDoorHeight, 0.1F}, wood, 0.025F);
    const Vector2 panel(kDoorWidth - 0.7F, kDoorHeight - 0.7F);
    // The shade lies between the door's face at -0.05 and the panel's at -0.1, and is 0.05 wider
    // than the panel on each side, so it shows as a dark rim.
    AddHaze(door, {0, -0.02F, -0.055F}, panel + 0.1F, 0.1F, Color::Black().WithAlpha(0.5F));
    AsBlock(Place(door, "Panel", {0, 0, -0.05F}), {panel, 0.1F}, wood, 0.045F);
    // Even doors have the knob on the right and odd ones on the left, so that doors 0 and 1, 2 and
    // 3, 4 and 5 open as pairs.
    const float knobX = (index % 2 == 0 ? 1.0F : -1.0F) * (kDoorWidth / 2 - 0.17F);
    // The turn points the knob's axis out of the door, towards the camera. Its outline starts
    // inside the door, whose face is at 0.05.
    AsTurned(Place(door, "Knob", {knobX, 0.4F, 0}, {-90, 0, 0}),
             {{0.03F, 0}, {0.03F, 0.1F}, {0.08F, 0.14F}, {0.06F, 0.19F}, {0, 0.21F}}, Brass());
  }
}

void AddBookcase(SceneObject& room) {
  SceneObject& bookcase = Place(room, "Bookcase");
  const float height = kTop - kFloor;
  const float middle = kFloor + height / 2;
  AsSheet(Place(bookcase, "Back", {0, middle, kWallZ}), {kCaseWidth, height},
          Timber(kBackWood, {4.5F, 1.5F}));

  const MaterialPtr across = Timber(kShelfWood, {2, 0.3F});
  const MaterialPtr upright = Timber(kPostWood, {0.6F, 1});
  for (const Shelf shelf : {Shelf::MyGames, Shelf::MyApps, Shelf::Shop}) {
    AddPlank(bookcase, HeightOf(shelf), across);
  }
  // This plank ends at 2.5. The cornice covers it from 2.48 to 2.6, so its upper face is at kTop,
  // where the ornaments stand.
  AddPlank(bookcase, kTop - 0.1F, across);
  AsBlock(Place(bookcase, "Cornice", {0, kTop - 0.06F, kCaseZ - 0.08F}),
          {kCaseWidth + 2 * kPostWidth + 0.3F, 0.12F, kCaseDepth + 0.16F}, across, 0.04F);

  for (const float side : {-1.0F, 1.0F}) {
    // Puts the post's inner side at 6.85, exactly where the planks end.
    const float x = side * (kCaseWidth + kPostWidth) / 2;
    // From the floor to 2.5, just into the cornice. The extra depth brings the front 0.04 before
    // the planks' edges, while the back stays on the wall.
    AsBlock(Place(bookcase, "Post", {x, middle - 0.05F, kCaseZ - 0.02F}),
            {kPostWidth, height - 0.1F, kCaseDepth + 0.04F}, upright, 0.04F);
    AddHaze(bookcase, {x, middle - 0.4F, kWallZ - 0.02F}, {1.2F, height - 0.8F}, 0.8F,
            Color::Black().WithAlpha(0.5F));
  }
  AddCupboard(bookcase, upright);
}

void DressTop(SceneObject& top) {
  BuildLamp(Place(top, "Lamp", {-5.75F, 0, 0}));
  BuildFrame(Place(top, "Picture", {-4.0F, 0, 0}), {1.5F, 0.85F},
             Printed(std::string(kPicture), kPictureWidth));
  BuildCandle(Place(top, "Candle", {-2.8F, 0, -0.2F}), 0.42F);
  BuildPawn(Place(top, "Pawn", {2.75F, 0, -0.3F}), kIvory);
  BuildClock(Place(top, "Clock", {3.75F, 0, 0}));
  BuildLamp(Place(top, "Lamp", {5.75F, 0, 0}));
  BuildDie(Place(top, "Die", {4.85F, 0, -0.4F}), kIvory, 24);
}

/// The five companions leave room at both ends.
void DressMiddleShelf(SceneObject& shelf) {
  BuildBooks(Place(shelf, "Books", {-6.8F, 0, 0}), {kWine, kOchre, kInk, kMoss, kPlum, kClay});
  BuildPlant(Place(shelf, "Plant", {-4.6F, 0, -0.1F}), kClay);
  BuildHourglass(Place(shelf, "Hourglass", {4.3F, 0, -0.1F}));
  // The pawns are placed from the top of the pile, so they keep standing on it when books are
  // added or taken away.
  SceneObject& pile = BuildBookPile(Place(shelf, "Pile", {5.85F, 0, 0}), {kInk, kWine, kOchre});
  BuildPawn(Place(pile, "Pawn", {-0.22F, 0, 0}), Color::Hex(0xD9553F));
  BuildPawn(Place(pile, "Pawn", {0.22F, 0, -0.1F}), Color::Hex(0x4F9FB0));
  BuildDie(Place(shelf, "Die", {4.93F, 0, -0.45F}), kIvory, -28);
}

void DressBottomShelf(SceneObject& shelf) {
  BuildTrophy(BuildBookPile(Place(shelf, "Pile", {-5.7F, 0, 0}), {kMoss, kPlum}));
  BuildCandle(Place(shelf, "Candle", {-4.55F, 0, -0.1F}), 0.7F);
  BuildCandle(Place(shelf, "Candle", {-4.2F, 0, -0.35F}), 0.4F);
  BuildPlant(Place(shelf, "Plant", {4.6F, 0, -0.1F}), Color::Hex(0xD8C9A8));
  BuildBooks(Place(shelf, "Books", {5.65F, 0, 0}), {kMoss, kClay, kWine, kInk, kOchre});
}

}  // namespace

void PaintRoomAhead() {
  std::vector<Picture> pictures = PropPictures();
  // Path and width must be those that DressTop passes to Printed, since both are in the name;
  // otherwise the picture would be painted twice.
  std::ranges::move(PrintOf(std::string(kPicture), kPictureWidth), std::back_inserter(pictures));
  for (const Wood& wood : {kFloorWood, kBackWood, kShelfWood, kPostWood}) {
    // The wood is captured by copy because the worker paints after this loop has ended.
    pictures.push_back({NameOf(wood), [wood] { return runtime::PaintWood(wood); }});
  }
  PaintAhead(std::move(pictures));
}

// Shelves go down from 0 by one spacing each: a shelf of value 2 is at -5.2.
float HeightOf(Shelf shelf) { return -kShelfSpacing * static_cast<float>(shelf); }

SceneObject& BuildRoom(SceneObject& scene) {
  SceneObject& room = Place(scene, "Room", {}, {0, 180, 0});
  room.AddComponent<ldg::quality::LodgeAppAutoDetectQuality>();
  AddLights(room);
  AddWallAndFloor(room);
  AddBookcase(room);
  // Each group's origin is on the surface that carries it, so ornaments are placed with a height
  // of 0.
  DressTop(Place(room, "Ornaments", {0, kTop, 0}));
  DressMiddleShelf(Place(room, "Ornaments", {0, HeightOf(Shelf::MyApps), 0}));
  DressBottomShelf(Place(room, "Ornaments", {0, HeightOf(Shelf::Shop), 0}));
  return room;
}

void BuildCamera(SceneObject& scene) {
  SceneObject& object = scene.CreateChild("Camera");
  object.SetTag(runtime::kMainCameraTag);
  auto& camera = object.AddComponent<runtime::Camera>();
  camera.SetClipPlanes(1, 60);
  camera.SetBackground(theme::kLodge.ground);
  object.AddComponent<runtime::PhysicsRaycaster>();
  object.AddComponent<runtime::CameraDirector>();
}

}  // namespace hub::room
