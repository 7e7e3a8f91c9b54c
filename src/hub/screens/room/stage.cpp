#include "hub/screens/room/stage.h"

#include "runtime/assets/resources.h"

namespace hub::room {

using namespace runtime;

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
  return object.AddComponent<MeshRenderer>(MakeLatheMesh(outline), std::move(material)).sceneObject();
}

SceneObject& AsSheet(SceneObject& object, Vector2 size, MaterialPtr material) {
  return object.AddComponent<MeshRenderer>(MakeQuadMesh(size), std::move(material)).sceneObject();
}

SoftShape& AddHaze(SceneObject& parent, Vector3 position, Vector2 size, float softness, Color color) {
  return Place(parent, "Haze", position).AddComponent<SoftShape>(size, softness, color);
}

void AddShadows(SceneObject& parent, Vector3 size) {
  const Color shade = Color::Black().WithAlpha(0.5F);
  AddHaze(parent, {0.04F, size.y / 2 - 0.1F, kWallZ - 0.01F}, Vector2(size), 0.45F, shade);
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

MaterialPtr Printed(const std::string& path, int width) {
  const SpritePtr art = Resources::LoadSprite(path);
  if (!art) return Matt(Color::White());
  const int height = RoundToInt(static_cast<float>(width) * art->Height() / art->Width());
  return Material::Lit(Color::White(), art->ToTexture(width, height));
}

}  // namespace hub::room
