#include "runtime/ui/canvas_walk.h"

#include "runtime/scene/camera.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/layout/layout_group.h"
#include "runtime/ui/painter.h"

namespace runtime {
namespace {

/// How far a row's shadow, badge or animation may reach out of it, in its list's units.
constexpr float kRowOverhang = 64;
constexpr Rect kUnbounded{-1e6F, -1e6F, 2e6F, 2e6F};

class Walk {
 public:
  using Visit = std::function<void(Graphic&, const Placement&)>;

  Walk(const Rect& interest, const Visit& visit) : interest(interest), visit(visit) {}

  void Enter(const SceneObject& object, Placement placement, bool masked) {
    const RectTransform* rect = RectTransform::Of(object);
    const LayoutGroup* list = nullptr;
    if (rect) {
      const RectNode& node = rect->Node();
      placement.groups = placement.groups.Within(node.group);
      for (Graphic* graphic : node.graphics) {
        if (graphic->IsActiveAndEnabled()) visit(*graphic, placement);
      }
      if (IsLive(node.mask)) {
        const Rect window = placement.toPixels.Apply(node.mask->Padding().Shrink(rect->LocalRect()));
        placement.clip = placement.clip.Intersection(window);
        masked = true;
      }
      if (masked && !placement.clip.Overlaps(interest)) return;
      list = masked && IsLive(node.layoutGroup) ? node.layoutGroup : nullptr;
    }

    const auto [first, end] =
        list ? list->ChildrenNear(visibleArea(placement)) : std::pair(0, object.ChildCount());
    for (int index = first; index < end; ++index) {
      enterChild(object.Child(index), placement, masked);
    }
  }

 private:
  void enterChild(const SceneObject& child, Placement placement, bool masked) {
    if (!child.ActiveInHierarchy() || child.IsDoomed()) return;
    const RectTransform* rect = RectTransform::Of(child);
    const Canvas* inner = rect ? rect->Node().canvas : nullptr;
    if (inner && (!inner->Enabled() || inner->SortsItself())) return;

    placement.toPixels = placement.toPixels * FlatPose(child.transform());
    Enter(child, placement, masked);
  }

  /// In the space of the object that is so placed.
  Rect visibleArea(const Placement& placement) const {
    const Rect pixels = placement.clip.Intersection(interest);
    const std::optional<Vector2> first = placement.toPixels.Unapply(pixels.Min());
    const std::optional<Vector2> second = placement.toPixels.Unapply(pixels.Max());
    if (!first || !second || !placement.toPixels.IsUpright()) return kUnbounded;
    return Rect::FromMinMax(glm::min(*first, *second) - kRowOverhang,
                            glm::max(*first, *second) + kRowOverhang);
  }

  Rect interest;
  const Visit& visit;
};

bool passesFilters(const Graphic& graphic, Vector2 screenPoint, const Ref<Camera>& camera) {
  for (const SceneObject* object = &graphic.sceneObject(); object; object = object->Parent().Get()) {
    for (int index = 0; index < object->ComponentCount(); ++index) {
      Component& component = object->ComponentAt(index);
      auto* filter = component.IsActiveAndEnabled() ? dynamic_cast<IRaycastFilter*>(&component) : nullptr;
      if (filter && !filter->IsRaycastLocationValid(screenPoint, camera)) return false;
    }
  }
  return true;
}

bool takesPointerAt(const Graphic& graphic, const Placement& placement, Vector2 pixel) {
  if (!graphic.RaycastTarget() || !placement.groups.blocksRaycasts || !placement.clip.Contains(pixel)) {
    return false;
  }
  const std::optional<Vector2> local = placement.toPixels.Unapply(pixel);
  return local && graphic.rectTransform().LocalRect().Contains(*local);
}

}  // namespace

void VisitGraphics(Canvas& canvas, const Rect& interest, const Walk::Visit& visit) {
  const SceneObject& top = canvas.sceneObject();
  const SceneObject* parent = top.Parent().Get();
  const Placement placement{.toPixels = canvas.ToPixels(top.transform()),
                            .clip = canvas.Mode() == CanvasMode::World ? kUnbounded : canvas.PixelRect(),
                            .groups = parent ? GroupEffect::On(*parent) : GroupEffect{}};
  Walk(interest, visit).Enter(top, placement, false);
}

void Canvas::Paint(DrawList& list) {
  VisitGraphics(*this, kUnbounded, [&list](Graphic& graphic, const Placement& placement) {
    const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * placement.groups.alpha);
    if (tint.a <= 0) return;
    Painter painter(list, placement.toPixels, placement.clip, tint);
    graphic.Draw(painter);
  });
}

void Canvas::FindHits(Vector2 screenPoint, std::vector<Graphic*>& hits) {
  const std::optional<Vector2> pixel = ScreenToPixels(screenPoint);
  if (!pixel) return;

  const auto collect = [&](Graphic& graphic, const Placement& placement) {
    if (takesPointerAt(graphic, placement, *pixel) && passesFilters(graphic, screenPoint, WorldCamera())) {
      hits.push_back(&graphic);
    }
  };
  // By reference, because this runs in every frame and a copy would be allocated.
  VisitGraphics(*this, Rect::FromMinMax(*pixel - 0.5F, *pixel + 0.5F), std::cref(collect));
}

}  // namespace runtime
