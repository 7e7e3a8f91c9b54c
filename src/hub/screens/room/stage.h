#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/assets/texture.h"
#include "runtime/render/renderer.h"
#include "runtime/vocabulary.h"

// The few steps from which the room and all in it are made. Seen from the camera X runs right, Y up and Z
// away, and a game box is about 1.7 units high.
namespace hub::room {

using runtime::Material, runtime::MaterialPtr;

/// The depth of the wall behind the shelves, whose boxes stand at 0.
inline constexpr float kWallZ = 0.75F;

SceneObject& Place(SceneObject& parent, std::string name, Vector3 position = {}, Vector3 degrees = {});

/// These three draw on `object`, and return it.
SceneObject& AsBlock(SceneObject& object, Vector3 size, MaterialPtr material, float bevel = 0.015F);
/// Turned about its Y axis, in as many sides as its size needs.
SceneObject& AsTurned(SceneObject& object, const std::vector<Vector2>& outline, MaterialPtr material);
/// For something turned whose outline reaches this far from its axis.
int SidesToTurn(float radius);
SceneObject& AsSheet(SceneObject& object, Vector2 size, MaterialPtr material);

/// A patch of light or shade that faces the camera.
runtime::SoftShape& AddHaze(SceneObject& parent, Vector3 position, Vector2 size, float softness, Color color);
/// For something of this size that stands on `parent`'s origin: its shadows on the wall and on the shelf.
void AddShadows(SceneObject& parent, Vector3 size);

MaterialPtr Matt(Color color);
MaterialPtr Glossy(Color color);
MaterialPtr Brass();
/// A picture of the resources, painted this many pixels wide.
MaterialPtr Printed(const std::string& path, int width);

/// A picture that the room needs, under a name that says what it shows.
struct Picture {
  std::string name;
  std::function<runtime::TexturePtr()> paint;
};
/// What `Printed` paints, unless the picture is missing.
std::vector<Picture> PrintOf(const std::string& path, int width);
/// Begins to paint those of the pictures that are not painted yet on a worker, one after another.
void PaintAhead(std::vector<Picture> pictures);
/// The picture under the name, which `paint` paints unless it has been painted before or is being painted.
/// It is kept for the next builds of the room.
runtime::TexturePtr PictureOf(const std::string& name, const std::function<runtime::TexturePtr()>& paint);

}  // namespace hub::room
