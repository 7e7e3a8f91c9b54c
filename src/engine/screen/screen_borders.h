#pragma once

#include <limits>

#include "engine/screen/screen_rect.h"
#include "foundation/versioned_model.h"

namespace hfi::core::camera {

/// A camera's part of the screen, less margins in pixels. Its version also moves with the screen's size and
/// the camera's viewport.
class ScreenBorders : public Tessel::utils::VersionedModel {
 public:
  const Ref<runtime::Camera>& Camera() const { return camera; }
  void SetCamera(const Ref<runtime::Camera>& value) { change(camera, value); }

  int Left() const { return left; }
  int Right() const { return right; }
  int Top() const { return top; }
  int Bottom() const { return bottom; }
  void SetLeft(int pixels) { change(left, pixels); }
  void SetRight(int pixels) { change(right, pixels); }
  void SetTop(int pixels) { change(top, pixels); }
  void SetBottom(int pixels) { change(bottom, pixels); }

  std::uint64_t Version() const override;
  /// All zero without a camera.
  ScreenRect Rect() const;

  /// Outlines `Rect` with `DebugDrawUtil`, `depth` along the camera's rays.
  void DrawGizmos(Color color, float depth = std::numeric_limits<float>::denorm_min()) const;

 private:
  template <class T>
  void change(T& property, const T& value) const {
    if (property == value) return;
    property = value;
    markDirty();
  }

  ScreenRect measure() const;

  Ref<runtime::Camera> camera;
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  mutable Vector2 screenSize{};
  mutable runtime::Rect camRect;
  mutable ScreenRect rect;
  mutable std::uint64_t cachedRect = 0;
};

/// The `ScreenBorders` of the nearest camera on or above its object, with margins in fractions of the screen.
class ComponentScreenBorders : public Component, public virtual Tessel::utils::IVersionedModel {
 public:
  std::uint64_t Version() const override { return applyFields().Version(); }
  ScreenRect Rect() const { return applyFields().Rect(); }
  const Ref<runtime::Camera>& Camera() const { return innerScreen->Camera(); }

  float LeftBorder = 0.1F;
  float TopBorder = 0.1F;
  float RightBorder = 0.1F;
  float BottomBorder = 0.1F;

 private:
  void Start() override;
  const ScreenBorders& applyFields() const;

  mutable Transient<ScreenBorders> innerScreen;
};

}  // namespace hfi::core::camera
