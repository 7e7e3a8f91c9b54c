#pragma once

#include <optional>
#include <vector>

#include "engine/scene/hierarchy.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/camera.h"

/// A hit, and the camera through which it was seen.
struct CameraRaycastHit {
  Ref<runtime::Camera> Camera;
  runtime::RaycastHit Hit;
};

/// The hits of a query over all cameras, from front to back.
struct RaycastQueryData {
  std::vector<CameraRaycastHit> Data;
};

/// On a camera's object, replaces that camera's hit test. Of `RayUtil` it may call only
/// `RaycastAllSortedIgnoreOverride`.
class IOverrideMouseManager : public virtual ISceneObject {
 public:
  /// Appends, in the order in which the hits are to count.
  virtual void GetHits(Vector3 screenPosition, std::vector<runtime::RaycastHit>& hits) = 0;
  virtual std::optional<CameraRaycastHit> GetBestHit(Vector3 screenPosition) = 0;
};

/// On a collider that shows another camera's view, lets the pointer reach what is seen there. It must not
/// start a query over all cameras.
class IMousethroughArea : public virtual ISceneObject {
 public:
  /// What lies behind a hit on the surface.
  virtual std::vector<CameraRaycastHit> GetMousethroughHits(const runtime::RaycastHit& hit) = 0;
  virtual std::optional<CameraRaycastHit> GetBestHit(const runtime::RaycastHit& hit) = 0;

  /// Where the surface shows a screen point of the other camera.
  virtual Vector3 MousethroughScreenToLocalPoint(Vector2 screenPoint) const = 0;
  virtual Vector3 MousethroughScreenToGlobalPoint(Vector2 screenPoint) const = 0;
};

/// On a camera whose view an `IMousethroughArea` shows. That area's object is its virtual parent.
class IMousethroughCamera : public IHasVirtualParent {
 public:
  virtual std::vector<runtime::RaycastHit> GetMousethroughHits(Vector2 screenPosition) = 0;
  virtual std::optional<CameraRaycastHit> GetBestHit(Vector2 screenPosition) = 0;
  virtual Ref<runtime::Camera> Camera() const = 0;
};
