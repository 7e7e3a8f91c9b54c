#include "runtime/ui/events/collider_mouse.h"

#include "runtime/input/input.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/events/execute_events.h"

namespace runtime {
namespace {

using Handler = IColliderMouseHandler;

Ref<SceneObject> colliderAt(Vector2 screenPoint) {
  Ref<SceneObject> found;
  float foundDepth = std::numeric_limits<float>::lowest();
  for (const Camera* camera : Camera::All()) {
    if (camera->Depth() < foundDepth || !camera->PixelRect().Contains(screenPoint)) continue;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->FarClip() - camera->NearClip(),
                         camera->CullingMask() & kDefaultRaycastLayers);
    if (hit) {
      found = hit->collider->sceneObject();
      foundDepth = camera->Depth();
    }
  }
  return found;
}

void tell(const Ref<SceneObject>& object, void (Handler::*method)()) {
  ExecuteEvents::Execute(object, method);
}

}  // namespace

void ColliderMouse::Update() {
  const Ref<SceneObject> under = colliderAt(Input::MousePosition());
  if (under != hovered) {
    tell(std::exchange(hovered, under), &Handler::OnMouseExit);
    tell(under, &Handler::OnMouseEnter);
  }
  tell(under, &Handler::OnMouseOver);

  if (Input::GetMouseButtonDown(MouseButton::Left)) {
    pressed = under;
    tell(pressed, &Handler::OnMouseDown);
  } else if (Input::GetMouseButton(MouseButton::Left)) {
    tell(pressed, &Handler::OnMouseDrag);
  }
  if (Input::GetMouseButtonUp(MouseButton::Left)) {
    if (pressed == under) tell(pressed, &Handler::OnMouseUpAsButton);
    tell(std::exchange(pressed, nullptr), &Handler::OnMouseUp);
  }
}

}  // namespace runtime
