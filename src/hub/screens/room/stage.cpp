/*
 * Makes the objects, meshes, shades and materials of the room, and keeps its painted pictures in
 * one shared map from name to task. PaintAhead enters a task for each new picture before its
 * worker starts, so a PictureOf that comes later finds the task and waits for it instead of
 * painting the same thing again. The worker fulfils the tasks but does not touch the map, which
 * has no lock: calls to these two functions must not overlap.
 */
#include "hub/screens/room/stage.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/assets/resources.h"
#include "runtime/core/statics.h"
#include "runtime/core/task.h"
#include "runtime/render/gl_window.h"

namespace hub::room {

using namespace runtime;

namespace {
/// Sheets as large as walls are cut into cells this small, which the renderer lights at their corners.
constexpr float kLightCell = 0.5F;
}  // namespace

SceneObject& Place(SceneObject& parent, std::string name, Vector3 position, Vector3 degrees) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles(degrees);
  return object;
}

SceneObject& AsBlock(SceneObject& object, Vector3 size, MaterialPtr material, float bevel) {
  return object.AddComponent<MeshRenderer>(MakeBoxMesh(size, bevel), std::move(material)).sceneObject();
}

SceneObject& AsTurned(SceneObject& object, const std::vector<Vector2>& outline, MaterialPtr material) {
  // The outline's points are radius and height, and there must be at least one, as an empty range
  // has no maximum.
  const float widest = std::ranges::max(outline, {}, &Vector2::x).x;
  const MeshPtr mesh = MakeLatheMesh(outline, SidesToTurn(widest));
  return object.AddComponent<MeshRenderer>(mesh, std::move(material)).sceneObject();
}

int SidesToTurn(float radius) {
  // A small thing shows no corners on its outline with fewer sides, and every side costs time to draw.
  constexpr float kSidesPerUnit = 64;
  constexpr int kFewest = 10;
  constexpr int kMost = 24;
  // A radius of 0.2 gives 12.8, hence 13 sides; a knob of 0.08 would get 6 and is raised to 10,
  // and from 0.375 on it stays at 24.
  return std::clamp(static_cast<int>(std::ceil(radius * kSidesPerUnit)), kFewest, kMost);
}

SceneObject& AsSheet(SceneObject& object, Vector2 size, MaterialPtr material) {
  return object.AddComponent<MeshRenderer>(MakeQuadMesh(size, kLightCell), std::move(material)).sceneObject();
}

SoftShape& AddHaze(SceneObject& parent, Vector3 position, Vector2 size, float softness, Color color) {
  return Place(parent, "Haze", position).AddComponent<SoftShape>(size, softness, color);
}

void AddShadows(SceneObject& parent, Vector3 size) {
  const Color shade = Color::Black().WithAlpha(0.5F);
  // For a height of 2 the centre is at 0.9, so the shade ends 0.1 below the thing's top. It lies
  // 0.01 before the wall, and a little to one side.
  AddHaze(parent, {0.04F, size.y / 2 - 0.1F, kWallZ - 0.01F}, Vector2(size), 0.45F, shade);
  // Lies flat, 0.002 above the shelf so that the two do not share a plane, and reaches out beyond
  // the thing's foot.
  Place(parent, "Foot", {0, 0.002F, 0.04F}, {90, 0, 0})
      .AddComponent<SoftShape>(Vector2(size.x + 0.06F, size.z + 0.22F), 0.22F, shade);
}

MaterialPtr Matt(Color color) { return Material::Lit(color); }

MaterialPtr Glossy(Color color) {
  const MaterialPtr material = Material::Lit(color);
  material->SetFloat(Material::kGloss, 0.45F);
  return material;
}

MaterialPtr Brass() { return Glossy(Color::Hex(0xC9953C)); }

namespace {

/// The room's pictures, painted or being painted, by name. They never change, so every build shares them.
struct Pictures {
  std::map<std::string, Task<TexturePtr>, std::less<>> byName;
};

std::string PrintName(const std::string& path, int width) { return path + "@" + std::to_string(width); }

TexturePtr Print(const SpritePtr& art, int width) {
  // Keeps the proportions: art of 1024 by 512 printed 384 wide becomes 192 high.
  const int height = RoundToInt(static_cast<float>(width) * art->Height() / art->Width());
  return art->ToTexture(width, height);
}

}  // namespace

void PaintAhead(std::vector<Picture> pictures) {
  std::vector<std::pair<Picture, TaskCompletionSource<TexturePtr>>> orders;
  auto& ahead = Static<Pictures>().byName;
  for (Picture& picture : pictures) {
    // This also drops a name that occurs twice in the list, as the first one is already entered.
    if (ahead.contains(picture.name)) continue;
    TaskCompletionSource<TexturePtr> painted;
    // Has to come before the next line, which moves the picture and its name away.
    ahead.emplace(picture.name, painted.GetTask());
    orders.emplace_back(std::move(picture), std::move(painted));
  }
  if (orders.empty()) return;
  RunInBackground([orders = std::move(orders)](const std::stop_token& stop) {
    // The first picture needs none of them.
    WaitWhileDriversLoad();
    for (const auto& [picture, painted] : orders) {
      if (stop.stop_requested()) {
        // Those left over are cancelled rather than abandoned, since a PictureOf that waits for
        // one would otherwise never return.
        painted.SetCanceled();
      } else {
        painted.SetOutcomeOf(picture.paint);
      }
    }
  });
}

TexturePtr PictureOf(const std::string& name, const std::function<TexturePtr()>& paint) {
  auto& pictures = Static<Pictures>().byName;
  if (const auto found = pictures.find(name); found != pictures.end()) {
    // May take as long as the pictures queued before this one, because the worker goes through
    // them in order.
    found->second.Wait();
    if (!found->second.IsFaulted() && !found->second.IsCanceled()) return found->second.Result();
    // A failed or cancelled entry must go, as emplace below would not replace it. If painting then
    // throws here, nothing is stored and the next call tries again.
    pictures.erase(found);
  }
  TexturePtr picture = paint();
  pictures.emplace(name, TaskFromResult(picture));
  return picture;
}

MaterialPtr Printed(const std::string& path, int width) {
  const SpritePtr art = Resources::LoadSprite(path);
  // A missing picture leaves a plain white face, so the room can still be built.
  if (!art) return Matt(Color::White());
  return Material::Lit(Color::White(), PictureOf(PrintName(path, width), [&] { return Print(art, width); }));
}

std::vector<Picture> PrintOf(const std::string& path, int width) {
  const SpritePtr art = Resources::FindSprite(path);
  if (!art) return {};
  // Holds the art and width by value, since it is called after this function has returned.
  return {{PrintName(path, width), [art, width] { return Print(art, width); }}};
}

}  // namespace hub::room
