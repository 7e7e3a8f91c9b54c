#pragma once

#include <vector>

#include "input/zoom/moz.h"

namespace hfi::core::ui::moz {

/// Shows, moves and measures as one all the contents that are on and below its object when it is first used.
class BaseMozContentAggregated : public MozContent<Component> {
 public:
  void Activate(MozData data) override;
  void Deactivate() override;
  void SetRootScreenPosition(Vector2 newRootScreenPosition) override;
  /// Logs an error, and is all zero, when nothing in it takes up any room.
  ScreenRect GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) override;

 protected:
  // These two are about the aggregate itself, without its parts.
  virtual void setRootScreenPosition(Vector2 newRootScreenPosition) = 0;
  virtual std::optional<ScreenRect> getScreenAreaOccupiedAtRootPosition(Vector2 /*rootScreenPosition*/) {
    return std::nullopt;
  }
  virtual bool shouldScreenAreaIncludeSubContent(const IMozContent& /*subContent*/) const { return true; }

 private:
  const std::vector<Ref<IMozContent>>& subContents();

  Transient<std::optional<std::vector<Ref<IMozContent>>>> cachedSubContents;
};

/// Stays where it is, and lets its parts move themselves.
class MozContentAggregatedPure : public BaseMozContentAggregated {
 protected:
  void setRootScreenPosition(Vector2 /*newRootScreenPosition*/) override {}
};

namespace cameraspace {

class MozCamSpaceContentAggregated : public BaseMozContentAggregated, public IMozCamSpaceContent {
 public:
  /// Unless set, the main camera, with a warning.
  Ref<Camera> ContentCamera() override;

  Ref<Camera> contentCamera;
  float cameraDepth = 0;

 protected:
  void setRootScreenPosition(Vector2 newRootScreenPosition) override;
};

}  // namespace cameraspace

namespace canvasspace {

class MozCanvasContentAggregated : public BaseMozContentAggregated, public IMozCanvasContent {
 public:
  /// Unless set, the nearest one above.
  Ref<Canvas> ContentCanvas() override;

  Ref<Canvas> contentCanvas;

 protected:
  void setRootScreenPosition(Vector2 newRootScreenPosition) override;
};

}  // namespace canvasspace
}  // namespace hfi::core::ui::moz
