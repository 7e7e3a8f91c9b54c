#pragma once

#include <string>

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
SceneObject& AsTurned(SceneObject& object, const std::vector<Vector2>& outline, MaterialPtr material);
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

}  // namespace hub::room
