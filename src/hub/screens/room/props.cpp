/*
 * Models the room's ornaments from turned outlines, blocks and flat sheets, placed as named
 * children of the spot that the caller gives. A prop stands on its spot's origin with y upwards,
 * and its front faces negative z. PropPictures lists the prints that the lamp, the clock and the
 * die ask for, by the same constants that their builders use. The book pile and the frame return
 * an object to the caller, the others nothing.
 */
#include "hub/screens/room/props.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/light.h"

namespace hub::room {

namespace {

using runtime::Light, runtime::LightKind, runtime::MeshRenderer;

constexpr Color kLamplight = Color::Hex(0xFFC87A);
constexpr Color kPaper = Color::Hex(0xEADCBC);
constexpr Color kWalnut = Color::Hex(0x4A2A17);
/// The props' pictures, and their widths in pixels.
constexpr std::string_view kShade = "art/room/lamp_shade";
constexpr int kShadeWidth = 128;
constexpr std::string_view kClockFace = "art/room/clock";
constexpr int kClockFaceWidth = 192;
constexpr std::string_view kDieFace = "art/room/die_";
constexpr std::array kDieFaces = {"five", "three", "one"};
constexpr int kDieFaceWidth = 64;

// The emission is added to a matt surface, so the material still takes the room's light but never
// falls quite dark.
MaterialPtr Glowing(Color surface, Color glow) {
  const MaterialPtr material = Matt(surface);
  material->SetColor(Material::kEmission, glow);
  return material;
}

void AddHalo(SceneObject& spot, Vector3 position, float size, float strength) {
  AddHaze(spot, position, Vector2(size), size, kLamplight.WithAlpha(strength)).SetRadius(size);
}

/// A lathe outline for a ball, continued from what is below it.
std::vector<Vector2> ToppedWithBall(std::vector<Vector2> outline, float centre, float radius) {
  // Thirteen points lead from below the ball's middle to its top, where the radius reaches zero
  // and closes the shape. For the pawn the first is at about radius 0.068 and height 0.377, just
  // past the neck's last point at 0.055 and 0.37. The step has to divide the 144 degrees evenly,
  // or the top stays open.
  for (int degrees = -54; degrees <= 90; degrees += 12) {
    const float angle = glm::radians(static_cast<float>(degrees));
    outline.emplace_back(radius * std::cos(angle), centre + radius * std::sin(angle));
  }
  return outline;
}

/// Stands on its origin, with its spine to the camera.
void AddBook(SceneObject& book, Vector3 size, Color binding) {
  AsBlock(Place(book, "Binding", {0, size.y / 2, 0}), size, Matt(binding), 0.03F);
  const Vector3 band(size.x * 0.86F, 0.025F, 0.02F);
  for (const float height : {0.12F, 0.17F, 0.86F}) {
    // Centred on the spine's surface, a band stands out by half its depth, 0.01.
    AsBlock(Place(book, "Band", {0, size.y * height, -size.z / 2}), band, Brass(), 0);
  }
  // The label lies 0.004 in front of the spine, as two surfaces at the same depth would flicker.
  AsSheet(Place(book, "Label", {0, size.y * 0.68F, -size.z / 2 - 0.004F}), {size.x * 0.56F, size.y * 0.16F},
          Matt(runtime::Lerp(binding, kPaper, 0.7F)));
}

}  // namespace

// A print added to a builder belongs here too, with the same name and width.
std::vector<Picture> PropPictures() {
  std::vector<Picture> pictures = PrintOf(std::string(kShade), kShadeWidth);
  std::ranges::move(PrintOf(std::string(kClockFace), kClockFaceWidth), std::back_inserter(pictures));
  for (const char* pips : kDieFaces) {
    std::ranges::move(PrintOf(std::string(kDieFace) + pips, kDieFaceWidth), std::back_inserter(pictures));
  }
  return pictures;
}

void BuildLamp(SceneObject& spot) {
  // Hung 0.1 in front of the wall, so that the glow is seen behind the lamp.
  AddHalo(spot, {0, 1.15F, kWallZ - 0.1F}, 2.7F, 0.42F);
  // Each pair is a radius and a height. A pair given twice marks a sharp rim, here at radius 0.27.
  AsTurned(Place(spot, "Foot"), {{0.27F, 0}, {0.27F, 0.05F}, {0.27F, 0.05F}, {0.04F, 0.1F}, {0.03F, 0.95F}},
           Brass());
  AsTurned(Place(spot, "Belly"), ToppedWithBall({{0.12F, 0.07F}}, 0.38F, 0.29F),
           Glossy(Color::Hex(0x7E3526)));
  const MaterialPtr shade = Printed(std::string(kShade), kShadeWidth);
  // Only the print's texture is used. Unlit, the shade keeps its full brightness whatever light
  // falls on it, as if lit from inside.
  AsTurned(Place(spot, "Shade"), {{0.6F, 0.84F}, {0.33F, 1.52F}},
           Material::Unlit(Color::White(), shade->GetTexture(Material::kTexture)));
  // The light stands in front of the lamp, where it reaches the sides of things that face the
  // viewer.
  Place(spot, "Light", {0, 0.9F, -1.1F}).AddComponent<Light>(LightKind::Point, kLamplight, 0.8F, 5.5F);
}

void BuildCandle(SceneObject& spot, float height) {
  AsTurned(Place(spot, "Dish"), {{0.12F, 0}, {0.19F, 0.05F}, {0.19F, 0.05F}, {0, 0.05F}}, Brass());
  AsTurned(Place(spot, "Wax"), {{0.09F, 0}, {0.09F, height}, {0.09F, height}, {0, height}},
           Glowing(kPaper, Color::Hex(0x30200C)));
  // Flame and halo follow the candle's height: at 0.5 the flame starts at 0.52 and the halo is
  // centred at 0.6.
  AsTurned(Place(spot, "Flame", {0, height + 0.02F, 0}),
           {{0, 0}, {0.035F, 0.04F}, {0.03F, 0.09F}, {0, 0.18F}}, Material::Unlit(Color::Hex(0xFFF0B8)));
  AddHalo(spot, {0, height + 0.1F, -0.12F}, 0.55F, 0.4F);
}

void BuildClock(SceneObject& spot) {
  constexpr float kRadius = 0.42F;
  AddShadows(spot, {0.8F, 0.9F, 0.3F});
  AsBlock(Place(spot, "Plinth", {0, 0.06F, 0}), {1.2F, 0.12F, 0.4F}, Glossy(kWalnut), 0.03F);
  AsBlock(Place(spot, "Case", {0, 0.3F, 0}), {2 * kRadius, 0.44F, 0.28F}, Glossy(kWalnut));
  // The dial's centre is level with the top of the case, at 0.3 + 0.22, and the drum is as wide as
  // the case, so the two join in an arch. It starts at the back of the case, and the turn by -90
  // degrees points the drum's axis forwards.
  SceneObject& dial = Place(spot, "Dial", {0, 0.52F, 0.14F});
  AsTurned(Place(dial, "Drum", {}, {-90, 0, 0}),
           {{kRadius, 0}, {kRadius, 0.28F}, {kRadius, 0.28F}, {0, 0.28F}}, Glossy(kWalnut));
  const MaterialPtr face = Printed(std::string(kClockFace), kClockFaceWidth);
  // The drum ends at -0.28, so the face lies 0.01 in front of it.
  AsSheet(Place(dial, "Face", {0, 0, -0.29F}), Vector2(0.72F),
          Material::Unlit(Color::Hex(0xE6D8C0), face->GetTexture(Material::kTexture)));
}

void BuildPlant(SceneObject& spot, Color pot) {
  constexpr int kLeaves = 17;
  constexpr float kGoldenAngle = 137.5F;
  AddShadows(spot, {0.6F, 0.9F, 0.5F});
  AsTurned(
      Place(spot, "Pot"),
      {{0.2F, 0}, {0.28F, 0.36F}, {0.28F, 0.36F}, {0.32F, 0.37F}, {0.32F, 0.47F}, {0.32F, 0.47F}, {0, 0.44F}},
      Matt(pot));
  // All leaves share this blade, which is one unit long and is scaled for each.
  const runtime::MeshPtr blade = runtime::MakeLatheMesh(
      {{0.015F, 0}, {0.03F, 0.3F}, {0.11F, 0.52F}, {0.13F, 0.68F}, {0.08F, 0.86F}, {0, 1}},
      SidesToTurn(0.13F));
  for (int index = 0; index < kLeaves; ++index) {
    // Runs from 0 to 16/17 and never reaches 1. The leaves thereby go from 6 to about 61 degrees
    // of tilt, and from 1.05 to about 0.67 in length.
    const float age = static_cast<float>(index) / kLeaves;
    // The stem turns about the upright and the leaf tilts within it, so each leaf leans out in its
    // own direction: 0, 137.5, 275 and then 52.5 degrees.
    SceneObject& stem = Place(spot, "Stem", {0, 0.4F, 0}, {0, kGoldenAngle * static_cast<float>(index), 0});
    SceneObject& leaf = Place(stem, "Leaf", {}, {0, 0, 6 + 58 * age});
    leaf.transform().SetLocalScale(Vector3(0.8F, 1, 0.8F) * (1.05F - 0.4F * age));
    leaf.AddComponent<MeshRenderer>(blade,
                                    Matt(runtime::Lerp(Color::Hex(0x7FAE5A), Color::Hex(0x2F6640), age)));
  }
}

void BuildBooks(SceneObject& spot, std::initializer_list<Color> bindings) {
  constexpr std::array<Vector2, 5> kSpines{
      {{0.24F, 1.32F}, {0.17F, 1.18F}, {0.28F, 1.4F}, {0.19F, 1.24F}, {0.22F, 1.1F}}};
  float width = 0;
  std::size_t count = 0;
  for (const Color binding : bindings) {
    const Vector2 spine = kSpines[count++ % kSpines.size()];
    // The width so far is the book's left edge, and its middle is half a spine further. The first
    // book is centred at 0.12; the second starts at 0.246 and is centred at 0.331.
    AddBook(Place(spot, "Book", {width + spine.x / 2, 0, 0}), {spine, 0.8F}, binding);
    width += spine.x + 0.006F;
  }
  AddShadows(Place(spot, "Shadows", {width / 2, 0, 0}), {width, 1.25F, 0.8F});
}

SceneObject& BuildBookPile(SceneObject& spot, std::initializer_list<Color> bindings) {
  constexpr float kThickness = 0.19F;
  float height = 0;
  float length = 1.25F;
  float twist = 5;
  for (const Color binding : bindings) {
    SceneObject& layer = Place(spot, "Layer", {0, height + kThickness / 2, 0}, {0, twist, 0});
    // Laid on its side, the book runs from its foot at +length/2 to -length/2, which centres it on
    // the layer.
    AddBook(Place(layer, "Book", {length / 2, 0, 0}, {0, 0, 90}), {kThickness, length, 0.75F}, binding);
    height += kThickness;
    // Each book is 0.11 shorter than the one below, 1.25 then 1.14, and is twisted the other way.
    // The length stays positive for up to twelve bindings.
    length -= 0.11F;
    twist = -twist;
  }
  AddShadows(spot, {1.2F, height, 0.75F});
  // Something can be stood on this object: with three books it is at 0.57.
  return Place(spot, "Top", {0, height, 0});
}

void BuildPawn(SceneObject& spot, Color color) {
  AsTurned(Place(spot, "Pawn"),
           ToppedWithBall({{0.17F, 0}, {0.17F, 0.05F}, {0.11F, 0.12F}, {0.07F, 0.25F}, {0.055F, 0.37F}},
                          0.47F, 0.115F),
           Glossy(color));
}

void BuildDie(SceneObject& spot, Color color, float turn) {
  constexpr float kSide = 0.3F;
  std::vector<MaterialPtr> faces;
  for (const char* pips : kDieFaces) {
    faces.push_back(Printed(std::string(kDieFace) + pips, kDieFaceWidth));
    faces.back()->SetColor(Material::kColor, color);
  }
  // Made without a material, because the die wears three, which are set on its renderer in the
  // order of kDieFaces.
  AsBlock(Place(spot, "Die", {0, kSide / 2, 0}, {0, turn, 0}), Vector3(kSide), nullptr, 0.04F)
      .GetComponent<MeshRenderer>()
      ->SetMaterials(std::move(faces));
}

void BuildHourglass(SceneObject& spot) {
  constexpr float kHeight = 1.0F;
  AddShadows(spot, {0.4F, kHeight, 0.4F});
  // The upper cap starts its own thickness below the full height and so ends at 1. The glass fills
  // the space between, from 0.07 to 0.93.
  for (const float height : {0.0F, kHeight - 0.07F}) {
    AsTurned(Place(spot, "Cap", {0, height, 0}), {{0.31F, 0}, {0.31F, 0.07F}, {0.31F, 0.07F}, {0, 0.07F}},
             Glossy(Color::Hex(0x8A5630)));
  }
  for (const float side : {-0.26F, 0.26F}) {
    AsTurned(Place(spot, "Post", {side, 0, 0}), {{0.02F, 0}, {0.02F, kHeight}}, Brass());
  }
  const MaterialPtr sand = Matt(Color::Hex(0xE8BE6A));
  // The heap narrows to a thin thread that rises to the neck at 0.5, where the remaining sand
  // begins. Both outlines keep inside the glass.
  AsTurned(Place(spot, "Fallen"), {{0.17F, 0.07F}, {0.18F, 0.16F}, {0.008F, 0.28F}, {0.008F, 0.5F}}, sand);
  AsTurned(Place(spot, "Left"), {{0.01F, 0.5F}, {0.13F, 0.66F}, {0.13F, 0.66F}, {0, 0.66F}}, sand);
  AsTurned(Place(spot, "Glass"),
           {{0.18F, 0.07F},
            {0.21F, 0.2F},
            {0.15F, 0.36F},
            {0.03F, 0.5F},
            {0.15F, 0.64F},
            {0.21F, 0.8F},
            {0.18F, 0.93F}},
           Material::Unlit(Color::Hex(0xDCEFF0).WithAlpha(0.22F)));
}

void BuildTrophy(SceneObject& spot) {
  AddShadows(spot, {0.5F, 1.0F, 0.45F});
  AsBlock(Place(spot, "Plinth", {0, 0.1F, 0}), {0.5F, 0.2F, 0.5F}, Glossy(kWalnut), 0.02F);
  // The last point lies below the rim, at 0.8 against 0.9, which leaves the cup hollow at the top.
  AsTurned(Place(spot, "Cup", {0, 0.2F, 0}),
           {{0.19F, 0},
            {0.06F, 0.08F},
            {0.035F, 0.2F},
            {0.07F, 0.26F},
            {0.04F, 0.32F},
            {0.2F, 0.44F},
            {0.28F, 0.62F},
            {0.3F, 0.84F},
            {0.34F, 0.9F},
            {0.34F, 0.9F},
            {0, 0.8F}},
           Brass());
}

SceneObject& BuildFrame(SceneObject& spot, Vector2 size, MaterialPtr face) {
  constexpr float kBorder = 0.09F;
  // The border is added on both sides: a picture of 1 by 1.4 gives a frame of 1.18 by 1.58.
  const Vector2 outside = size + 2 * kBorder;
  AddShadows(spot, {outside, 0.1F});
  SceneObject& leaning = Place(spot, "Frame", {0, 0, 0.2F}, {7, 0, 0});
  // Raised by half the height, so that the frame leans back about its lower edge.
  SceneObject& middle = Place(leaning, "Middle", {0, outside.y / 2, 0});
  AsBlock(Place(middle, "Moulding", {0, 0, 0.05F}), {outside, 0.08F}, Glossy(kWalnut), 0.03F);
  AsSheet(Place(middle, "Slip", {0, 0, 0.005F}), size + 0.05F, Brass());
  return AsSheet(middle, size, std::move(face));
}

}  // namespace hub::room
