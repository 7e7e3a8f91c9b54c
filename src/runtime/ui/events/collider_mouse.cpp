/*
 * Finds the collider under the mouse and turns changes of it, and of the left button, into handler
 * calls. `Update` compares the current object with the hovered and pressed ones kept from earlier
 * calls, so it has to run once per frame; the raycast is repeated only when the mouse or the hits
 * revision has changed.
 */
#include "runtime/ui/events/collider_mouse.h"

#include "runtime/core/frame.h"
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
    // The depth rises only on a hit, so a camera that sees nothing here leaves the choice to those
    // behind it.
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
  // What lies under a mouse that stays where it was changes only with the scene.
  const Vector2 point = Input::MousePosition();
  if (const std::uint64_t revision = HitsRevision(); revision != seenRevision || point != seenPoint) {
    seenUnder = colliderAt(point);
    seenRevision = revision;
    seenPoint = point;
  }
  const Ref<SceneObject> under = seenUnder;
  if (under != hovered) {
    tell(std::exchange(hovered, under), &Handler::OnMouseExit);
    tell(under, &Handler::OnMouseEnter);
  }
  tell(under, &Handler::OnMouseOver);

  if (Input::GetMouseButtonDown(MouseButton::Left)) {
    pressed = under;
    tell(pressed, &Handler::OnMouseDown);
  } else if (Input::GetMouseButton(MouseButton::Left)) {
    // Goes to the object that was pressed, even after the mouse has left it.
    tell(pressed, &Handler::OnMouseDrag);
  }
  if (Input::GetMouseButtonUp(MouseButton::Left)) {
    if (pressed == under) tell(pressed, &Handler::OnMouseUpAsButton);
    tell(std::exchange(pressed, nullptr), &Handler::OnMouseUp);
  }
}

}  // namespace runtime
