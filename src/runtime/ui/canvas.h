#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/ui/ui_component.h"

namespace runtime {

class Camera;
class Graphic;
struct DrawList;

enum class CanvasMode {
  /// Covers the screen, in front of every camera. World positions below it are screen pixels.
  Overlay,
  /// Covers one camera's view, in front of what that camera shows. Without a camera it is an overlay.
  Camera,
  /// A flat sheet that stands in the scene, where its transform puts it.
  World,
};

/// The top of a tree of interface objects. A canvas inside another takes its mode, camera and scale from
/// the outermost one; it serves to hide its tree (by being disabled) or to lift it in front of the rest.
class Canvas : public UIComponent {
 public:
  /// The nearest canvas on or above an object, or null.
  static Canvas* Of(const SceneObject& object);
  /// The canvases that are drawn on their own, back to front. Valid until one is enabled or disabled.
  static std::span<Canvas* const> InDrawOrder();
  /// Sizes every outermost canvas to its screen or camera. Layout begins with this.
  static void FitAll();

  Canvas& RootCanvas() const;
  bool IsRootCanvas() const { return &RootCanvas() == this; }

  CanvasMode Mode() const;
  void SetMode(CanvasMode value) { SetVisibleProperty(mode, value); }
  /// None for an overlay. A world canvas without a camera of its own is pointed at through the main one.
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> value) { SetVisibleProperty(camera, std::move(value)); }

  /// Higher is in front; of equals, the one enabled later.
  int SortingOrder() const;
  void SetSortingOrder(int value) { SetVisibleProperty(sortingOrder, value); }
  /// Gives an inner canvas its own sorting order, and frees it from the masks around it.
  void SetOverrideSorting(bool value) { SetVisibleProperty(overrideSorting, value); }
  bool SortsItself() const { return overrideSorting || IsRootCanvas(); }

  /// Pixels per unit. A `CanvasScaler` sets it; for a world canvas it is the density of text and art.
  float ScaleFactor() const { return RootCanvas().scaleFactor; }
  void SetScaleFactor(float value);
  /// The part of the screen that the canvas covers; for a world canvas, its own sheet of pixels.
  Rect PixelRect() const;

  /// From the space of an object on this canvas to the canvas's pixels.
  Affine2 ToPixels(const Transform& object) const;
  Matrix4 PixelsToWorld() const;
  /// Only a world canvas has pixels other than the screen's.
  Vector2 PixelsToScreen(Vector2 pixel) const;
  std::optional<Vector2> ScreenToPixels(Vector2 screenPoint) const;

  /// Appends what this canvas shows, without the inner canvases that sort themselves.
  void Paint(DrawList& list);
  /// Appends the graphics that take the pointer at a point of the screen, back to front.
  void FindHits(Vector2 screenPoint, std::vector<Graphic*>& hits);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void fit();
  void placeBeforeCamera(const Rect& pixels);
  bool isShown() const;

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;
  int sortingOrder = 0;
  bool overrideSorting = false;
  float scaleFactor = 1;
};

/// Scales the canvas on its object, so that one design serves every screen.
class CanvasScaler : public Component {
 public:
  enum class Fit {
    /// The canvas is at least as large as the reference, both ways.
    Expand,
    /// The canvas is at most as large as the reference, both ways.
    Shrink,
    MatchWidth,
    MatchHeight,
  };

  float ScaleFor(Vector2 screenSize) const;

  Vector2 referenceResolution{1280, 720};
  Fit fit = Fit::Expand;
};

}  // namespace runtime
