/*
 * Keeps a list of the enabled canvases, fits the outermost ones to their screen or camera, sorts
 * them for drawing, and converts between canvas pixels, screen points and world space. Mode,
 * camera and scale are looked up on the root canvas at each call, by walking up the parents.
 * Fitting sets the root's scale and rectangle, from which the conversions are then derived, so a
 * change of screen size reaches them fully only after the next fit.
 */
#include "runtime/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "runtime/core/statics.h"
#include "runtime/device/screen.h"
#include "runtime/scene/camera.h"

namespace runtime {
namespace {

/// How far in front of its camera a camera canvas is placed.
constexpr float kPlaneDistance = 1;

// `enabled` keeps the order of enabling, which breaks ties in sorting. `drawOrder` is rebuilt by
// each `InDrawOrder` call and lives here so that the returned span has storage behind it.
struct Canvases {
  std::vector<Canvas*> enabled;
  std::vector<Canvas*> drawOrder;
};

// Starts from the parent, because `Canvas::Of` on the canvas's own object could find the canvas
// itself.
Canvas* canvasAbove(const Canvas& canvas) {
  const SceneObject* parent = canvas.sceneObject().Parent().Get();
  return parent ? Canvas::Of(*parent) : nullptr;
}

// Compared from left to right, with false before true: overlays come last, then a higher camera
// depth wins, then camera canvases follow world canvases of equal depth. Sorting order decides
// only among canvases equal in all of these, so an overlay of order -1 still covers a camera
// canvas of order 5.
auto drawKey(const Canvas* canvas) {
  const Ref<Camera> camera = canvas->WorldCamera();
  const CanvasMode mode = canvas->Mode();
  return std::tuple(mode == CanvasMode::Overlay, camera ? camera->Depth() : 0, mode == CanvasMode::Camera,
                    canvas->SortingOrder());
}

}  // namespace

Canvas* Canvas::Of(const SceneObject& object) {
  for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
    const RectTransform* rect = RectTransform::Of(*step);
    if (rect && rect->Node().canvas) return rect->Node().canvas;
  }
  return nullptr;
}

std::span<Canvas* const> Canvas::InDrawOrder() {
  auto& [enabled, drawOrder] = Static<Canvases>();
  drawOrder.clear();
  for (Canvas* canvas : enabled) {
    if (!canvas->SortsItself() || !canvas->isShown() || canvas->IsDoomed()) continue;
    // The upper bound lies behind all equal keys, so of two equals the one enabled later is drawn
    // later.
    drawOrder.insert(std::ranges::upper_bound(drawOrder, drawKey(canvas), {}, drawKey), canvas);
  }
  return drawOrder;
}

void Canvas::FitAll() {
  for (Canvas* canvas : Static<Canvases>().enabled) {
    canvas->fit();
  }
}

Canvas& Canvas::RootCanvas() const {
  const Canvas* above = canvasAbove(*this);
  return above ? above->RootCanvas() : const_cast<Canvas&>(*this);
}

CanvasMode Canvas::Mode() const {
  const Canvas& root = RootCanvas();
  // Whoever finds the mode to be `Camera` may therefore use the root's camera without a null
  // check.
  return root.mode == CanvasMode::Camera && !root.camera ? CanvasMode::Overlay : root.mode;
}

Ref<Camera> Canvas::WorldCamera() const {
  if (Mode() == CanvasMode::Overlay) return nullptr;
  const Canvas& root = RootCanvas();
  return root.camera ? root.camera : Camera::Main();
}

// The recursion ends at the root at the latest, since a root sorts itself; hence a canvas above
// exists whenever it is asked for.
int Canvas::SortingOrder() const { return SortsItself() ? sortingOrder : canvasAbove(*this)->SortingOrder(); }

void Canvas::SetScaleFactor(float value) {
  // Keeps the scale above zero, as `fit` and `PixelsToWorld` divide by it.
  constexpr float kSmallest = 0.01F;
  SetVisibleProperty(scaleFactor, std::max(value, kSmallest));
}

Rect Canvas::PixelRect() const {
  switch (Mode()) {
    case CanvasMode::Overlay:
      return Rect::FromMinMax({}, Screen::Size());
    case CanvasMode::Camera:
      return WorldCamera()->PixelRect();
    case CanvasMode::World:
      break;
  }
  return Rect::FromMinMax({}, RootCanvas().rectTransform().Size() * ScaleFactor());
}

Affine2 Canvas::ToPixels(const Transform& object) const {
  const RectTransform& root = RootCanvas().rectTransform();
  const float scale = ScaleFactor();
  // Moves the root's lower left corner onto that of the pixel rectangle. With a scale of 1.5, a
  // corner at (-640, -360) and pixels from (0, 0), the offset is (960, 540), which is where the
  // root's origin lands.
  const Affine2 fromRoot{{scale, 0}, {0, scale}, PixelRect().Min() - root.LocalRect().Min() * scale};
  return fromRoot * FlatPoseIn(object, &root);
}

Matrix4 Canvas::PixelsToWorld() const {
  const RectTransform& root = RootCanvas().rectTransform();
  const float unit = 1 / ScaleFactor();
  // Undoes the offset in `ToPixels`, expressed in the root's units.
  const Vector3 origin(root.LocalRect().Min() - PixelRect().Min() * unit, 0);
  return root.LocalToWorld() * PoseMatrix(origin, FromEuler({}), Vector3(unit));
}

Vector2 Canvas::PixelsToScreen(Vector2 pixel) const {
  const Ref<Camera> viewer = WorldCamera();
  if (Mode() != CanvasMode::World || !viewer) return pixel;
  return Vector2(viewer->WorldToScreenPoint(MultiplyPoint(PixelsToWorld(), Vector3(pixel, 0))));
}

std::optional<Vector2> Canvas::ScreenToPixels(Vector2 screenPoint) const {
  if (Mode() != CanvasMode::World) return screenPoint;
  const Ref<Camera> viewer = WorldCamera();
  if (!viewer) return std::nullopt;

  const RectTransform& root = RootCanvas().rectTransform();
  const Ray ray = viewer->ScreenPointToRay(screenPoint);
  // A world canvas is hit where the camera's ray meets its plane; the point may lie outside the
  // canvas's rectangle.
  const std::optional<float> distance = Plane{root.Forward(), root.Position()}.Raycast(ray);
  if (!distance) return std::nullopt;
  return ToPixels(root).Apply(Vector2(root.InverseTransformPoint(ray.PointAt(*distance))));
}

void Canvas::OnEnable() {
  UIComponent::OnEnable();
  fit();
  Static<Canvases>().enabled.push_back(this);
}

void Canvas::OnDisable() { std::erase(Static<Canvases>().enabled, this); }

void Canvas::fit() {
  RectTransform& rect = rectTransform();
  if (!IsRootCanvas() || Mode() == CanvasMode::World) return;

  const Rect pixels = PixelRect();
  if (const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    // Must precede the sizing below, which divides by the new scale. A 1920x1080 screen with a
    // 1280x720 reference gives a scale of 1.5 and a canvas of 1280x720 units.
    SetScaleFactor(scaler->ScaleFor(pixels.Size()));
  }
  rect.SetPivot({0.5F, 0.5F});
  rect.SetSizeDelta(pixels.Size() / scaleFactor);
  if (Mode() == CanvasMode::Camera) {
    placeBeforeCamera(pixels);
  } else {
    rect.SetPosition(Vector3(pixels.Center(), 0));
    rect.SetLocalScale(Vector3(scaleFactor));
  }
}

void Canvas::placeBeforeCamera(const Rect& pixels) {
  if (pixels.IsEmpty()) return;
  RectTransform& rect = rectTransform();
  rect.SetPosition(camera->ScreenToWorldPoint({pixels.Center(), kPlaneDistance}));
  rect.SetRotation(camera->transform().Rotation());
  // Makes the canvas as tall as the view at that distance: 720 units in a view 1.8 high give
  // 0.0025 per unit. It needs the size that `fit` has just set.
  rect.SetWorldScale(Vector3(camera->ViewSizeAt(kPlaneDistance).y / rect.Size().y));
}

bool Canvas::isShown() const {
  const Canvas* above = canvasAbove(*this);
  if (above) return IsActiveAndEnabled() && above->isShown();
  return IsActiveAndEnabled() && (Mode() != CanvasMode::Camera || camera->IsActiveAndEnabled());
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  // For a 1920x1440 screen and a 1280x720 reference the ratios are 1.5 and 2. `Expand` takes 1.5,
  // for a canvas of 1280x960 units; `Shrink` takes 2, for 960x720.
  const Vector2 ratio = screenSize / referenceResolution;
  switch (fit) {
    case Fit::Expand:
      return std::min(ratio.x, ratio.y);
    case Fit::Shrink:
      return std::max(ratio.x, ratio.y);
    case Fit::MatchWidth:
      return ratio.x;
    case Fit::MatchHeight:
      break;
  }
  return ratio.y;
}

}  // namespace runtime
