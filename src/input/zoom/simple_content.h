#pragma once

#include "data/subscriptions/subscription_provider.h"
#include "input/zoom/moz.h"

namespace hfi::core::ui::moz {

/// Shows its data in a copy of a template, whose colliders are switched off so that it never catches input.
class MozContentSimpleBase : public MozContent<Component> {
 public:
  void Activate(MozData data) override;
  void Deactivate() override;

  Ref<Transform> targetInstanceParent;
  /// Its top object carries a `SubscriptionProvider` and a `ComponentBounds`.
  Ref<SceneObject> targetPrefab;
  float targetScale = 1;

 protected:
  /// Replaces the copy unless it shows the right data already.
  virtual void dirtyUpdate();
  virtual SubscriptionProvider& spawnPrefabInstance();
  virtual void configureTargetInstance(SubscriptionProvider& instance);
  virtual MozData getDataCompositionForTargetInstance() const { return TargetData(); }
  virtual Bounds getTargetPrefabBounds() const;

 private:
  Ref<SubscriptionProvider> targetInstance;
};

namespace cameraspace {

/// Floats at a fixed depth in front of a camera.
class MozCamSpaceContentSimple : public MozContentSimpleBase, public IMozCamSpaceContent {
 public:
  Ref<Camera> ContentCamera() override { return contentCamera; }
  void SetRootScreenPosition(Vector2 newRootScreenPosition) override;
  /// Throws while inactive.
  ScreenRect GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) override;

  Ref<Camera> contentCamera;
  float cameraDepth = 0;
};

}  // namespace cameraspace

namespace canvasspace {

/// Its rectangle is anchored to the centre of the canvas.
class MozCanvasContentSimple : public MozContentSimpleBase, public IMozCanvasContent {
 public:
  Ref<Canvas> ContentCanvas() override { return contentCanvas; }
  void SetRootScreenPosition(Vector2 newRootScreenPosition) override;
  ScreenRect GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) override;

  Ref<Canvas> contentCanvas;
};

}  // namespace canvasspace
}  // namespace hfi::core::ui::moz
