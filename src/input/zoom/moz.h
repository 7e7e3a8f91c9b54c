#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/composition/data_composition.h"
#include "engine/screen/screen_rect.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"

/// The zoom preview, "MoZ": an enlarged copy of what the player dwells on. A source is something to preview,
/// a content draws the copy, offsets move it off its source, and a controller ties them together.
namespace hfi::core::ui::moz {

using runtime::Camera, runtime::Canvas, runtime::RectTransform;
using MozData = std::shared_ptr<data::composition::DataComposition>;

class IMozSource {
 public:
  virtual ~IMozSource() = default;
  virtual ScreenRect GetCurrentScreenRect() const = 0;
  virtual MozData SourceData() const = 0;
};

class IMozScreenSpacePositionable {
 public:
  virtual ~IMozScreenSpacePositionable() = default;
  virtual void SetRootScreenPosition(Vector2 newRootScreenPosition) = 0;
};

class IMozScreenSpaceOccupier {
 public:
  virtual ~IMozScreenSpaceOccupier() = default;
  /// What it would cover with its origin at that pixel.
  virtual ScreenRect GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) = 0;
};

class IMozContent : public IMozScreenSpacePositionable, public IMozScreenSpaceOccupier {
 public:
  virtual const MozData& TargetData() const = 0;
  virtual bool Active() const = 0;
  virtual void Activate(MozData targetData) = 0;
  virtual void Deactivate() = 0;
};

class IMozCamSpaceContent : public virtual IMozContent {
 public:
  virtual Ref<Camera> ContentCamera() = 0;
};

class IMozCanvasContent : public virtual IMozContent {
 public:
  virtual Ref<Canvas> ContentCanvas() = 0;
};

class IMozEventHandler {
 public:
  virtual ~IMozEventHandler() = default;
  virtual void OnMozStarted(IMozSource& source) = 0;
  virtual void OnMozStopped(IMozSource& source) = 0;
};

class IMozContentFactory {
 public:
  virtual ~IMozContentFactory() = default;
  virtual IMozContent& GetMozContentInstanceForSource(IMozSource& mozSource) = 0;
};

/// For a component on or below a controller. It counts while it is enabled.
class IMozContentPositionOffsetSource {
 public:
  virtual ~IMozContentPositionOffsetSource() = default;
  virtual void OffsetContentScreenPosition(IMozContent& mozContent, const IMozSource& source,
                                           Vector2& contentScreenPosition) = 0;
};

/// What all contents share: each is active, and so is its object, exactly while it holds data.
template <std::derived_from<Component> Base>
class MozContent : public Base, public virtual IMozContent {
 public:
  const MozData& TargetData() const override { return *targetData; }
  bool Active() const override { return isActive(); }
  void Activate(MozData data) override { activate(std::move(data)); }
  void Deactivate() override { deactivate(); }

 protected:
  // The content's own part of the three above, for a subclass to change: what a content does besides, as an
  // aggregate passes the call on to its parts, goes on whatever these do.

  virtual void activate(MozData data) {
    *targetData = std::move(data);
    this->sceneObject().SetActive(true);
  }

  virtual void deactivate() {
    *targetData = nullptr;
    this->sceneObject().SetActive(false);
  }

  virtual bool isActive() const { return *targetData != nullptr; }

 private:
  Transient<MozData> targetData;
};

namespace MozUtil {

using OffsetSources = std::span<const Ref<IMozContentPositionOffsetSource>>;

/// Applies the offsets in order, and then moves the content inside the bounds; one too large is centred on
/// them.
Vector2 GetAdjustedMozContentPosition(IMozContent& content, Vector2 contentScreenPosition,
                                      const IMozSource& source, const std::optional<ScreenRect>& outerBounds,
                                      OffsetSources offsetSources);
void SetAndAdjustContentPosition(IMozContent& content, Vector2 contentScreenPosition,
                                 const IMozSource& source, const std::optional<ScreenRect>& outerBounds,
                                 OffsetSources offsetSources);

/// What a box in `container` would cover if the container were moved along the camera's view to a pixel.
ScreenRect AreaBeforeCamera(Vector2 rootScreenPosition, const Bounds& bounds, GlobalTransform container,
                            const Camera& camera, float depth);
/// What a box in `container` would cover if `root`, which carries the container, were moved to a pixel.
ScreenRect AreaOnCanvas(Vector2 rootScreenPosition, const Bounds& bounds, const Transform& container,
                        const Transform& root, const Canvas& canvas, float scale);

/// "Object name (Class)", for messages.
std::string TextOf(const Component& component);

}  // namespace MozUtil
}  // namespace hfi::core::ui::moz
