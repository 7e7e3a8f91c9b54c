#pragma once

#include <vector>

#include "engine/rendering/renderer_manager.h"
#include "input/zoom/moz.h"

namespace hfi::core::ui::moz {

/// Has the `RendererManager` draw a card for its data. That card is a shallow copy, so the source's own stays
/// where it is.
class MozContentRendererBase : public MozContent<rendererManagement::RenderRequester> {
 public:
  void SetRootScreenPosition(Vector2 newRootScreenPosition) final {
    setRootScreenPosition(newRootScreenPosition);
  }
  /// Throws while inactive.
  ScreenRect GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) final;

  float targetScale = 1;

 protected:
  using VisibilityConfiguration = rendererManagement::VisibilityConfiguration;

  void updateCards(rendererManagement::CardMap& cards) override;

  /// Sets `targetWorldPosition`, where the card is drawn.
  virtual void setRootScreenPosition(Vector2 newRootScreenPosition) = 0;
  /// `cardBounds` is not scaled yet.
  virtual ScreenRect getScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition, Bounds cardBounds) = 0;
  virtual void updateRenderConfigData(VisibilityConfiguration& config) const;
  virtual MozData generateShownDataForTargetData(const MozData& target) const {
    return target->ShallowClone();
  }
  /// The composition whose `VisibilityConfiguration` is used for asking about bounds.
  virtual MozData generateMockRenderConfigData() const;
  /// Gives the card its rotation and scale, and its position until one is set.
  virtual const Transform& getRenderConfigReferenceTransform() const { return transform(); }

  std::optional<Vector3> targetWorldPosition;

 private:
  struct Cards {
    MozData currentlyShownData;
    MozData currentlyShownSourceData;
    MozData mockRenderConfig;
  };

  Transient<Cards> held;
};

namespace cameraspace {

class MozCamSpaceContentRendererBase : public MozContentRendererBase, public IMozCamSpaceContent {
 public:
  Ref<Camera> ContentCamera() override { return contentCamera; }

  Ref<Camera> contentCamera;
  float cameraDepth = 0;

 protected:
  void setRootScreenPosition(Vector2 newRootScreenPosition) override;
  ScreenRect getScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition, Bounds cardBounds) override;
};

}  // namespace cameraspace

namespace canvasspace {

class MozCanvasContentRendererBase : public MozContentRendererBase, public IMozCanvasContent {
 public:
  Ref<Canvas> ContentCanvas() override { return contentCanvas; }

  Ref<Canvas> contentCanvas;
  Ref<RectTransform> targetParent;

 protected:
  void setRootScreenPosition(Vector2 newRootScreenPosition) override;
  ScreenRect getScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition, Bounds cardBounds) override;
  const Transform& getRenderConfigReferenceTransform() const override { return *targetParent; }
  /// What is shown beside the card, and has to stay on the screen with it.
  virtual std::vector<ScreenRect> getAllAdditionalScreenRectsForRootScreenPosition(
      Vector2 /*rootScreenPosition*/) {
    return {};
  }
};

}  // namespace canvasspace
}  // namespace hfi::core::ui::moz
