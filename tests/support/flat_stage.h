#pragma once

#include "engine/maths/bounds_util.h"
#include "runtime/device/screen.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/camera.h"

/// A scene in which a world unit is a pixel of the screen, so that tests of 3D input can think in pixels.
namespace FlatStage {

/// Takes its bounds from the collider beside it.
class ColliderBounds : public ComponentBounds {
 public:
  runtime::Bounds Bounds() const override { return {{}, GetComponent<runtime::BoxCollider>()->size}; }
};

/// Looks along +Z from z = 0.
inline runtime::Camera& AddCamera(float depth = 0) {
  auto& camera = SceneObject::Create("Camera").AddComponent<runtime::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(runtime::Screen::Size().y / 2);
  camera.SetDepth(depth);
  camera.transform().SetPosition({runtime::Screen::Size() / 2.0F, 0});
  return camera;
}

/// A collider, with bounds, that covers `area` of the screen.
inline SceneObject& AddTile(std::string name, Rect area, float distance = 10,
                            const Ref<SceneObject>& parent = nullptr) {
  SceneObject& tile = parent ? parent->CreateChild(std::move(name)) : SceneObject::Create(std::move(name));
  tile.transform().SetPosition({area.Center(), distance});
  tile.AddComponent<runtime::BoxCollider>(Vector3(area.Size(), 1));
  tile.AddComponent<ColliderBounds>();
  return tile;
}

}  // namespace FlatStage
