#include "runtime/ui/canvas_walk.h"

#include <ranges>

#include "runtime/scene/camera.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/layout/layout_group.h"
#include "runtime/ui/painter.h"

namespace runtime {
namespace {

/// How far a row's shadow, badge or animation may reach out of it, in its list's units.
constexpr float kRowOverhang = 64;
constexpr Rect kUnbounded{-1e6F, -1e6F, 2e6F, 2e6F};

/// In the space of the object that is so placed: what a list shows of itself when only `interest` matters.
Rect visibleArea(const Placement& placement, const Rect& interest) {
  const Rect pixels = placement.clip.Intersection(interest);
  const std::optional<Vector2> first = placement.toPixels.Unapply(pixels.Min());
  const std::optional<Vector2> second = placement.toPixels.Unapply(pixels.Max());
  if (!first || !second || !placement.toPixels.IsUpright()) return kUnbounded;
  return Rect::FromMinMax(glm::min(*first, *second) - kRowOverhang, glm::max(*first, *second) + kRowOverhang);
}

class Walk {
 public:
  using Visit = std::function<void(Graphic&, const Placement&)>;

  /// With `rows`, the rows of masked lists that lead to each graphic are kept there while it is visited.
  Walk(const Rect& interest, const Visit& visit, std::vector<HitCandidates::Row>* rows = nullptr)
      : interest(interest), visit(visit), rows(rows) {}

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
        list ? list->ChildrenNear(visibleArea(placement, interest)) : std::pair(0, object.ChildCount());
    for (int index = first; index < end; ++index) {
      if (rows && list) rows->push_back({list, placement, index});
      enterChild(object.Child(index), placement, masked);
      if (rows && list) rows->pop_back();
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

  Rect interest;
  const Visit& visit;
  std::vector<HitCandidates::Row>* rows;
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

Placement startOf(Canvas& canvas) {
  const SceneObject& top = canvas.sceneObject();
  const SceneObject* parent = top.Parent().Get();
  return {.toPixels = canvas.ToPixels(top.transform()),
          .clip = canvas.Mode() == CanvasMode::World ? kUnbounded : canvas.PixelRect(),
          .groups = parent ? GroupEffect::On(*parent) : GroupEffect{}};
}

}  // namespace

void VisitGraphics(Canvas& canvas, const Rect& interest, const Walk::Visit& visit) {
  Walk(interest, visit).Enter(canvas.sceneObject(), startOf(canvas), false);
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

// A point's walk enters a subset of what this walk enters, in the same order: its interest lies within this
// one's, and what a mask cuts off for it cannot take the pointer there anyway. Of the rows of a list, it
// enters those near the point, which each candidate checks for the rows that lead to it.
HitCandidates::HitCandidates(Canvas& canvas) : canvas(&canvas) {
  std::vector<Row> rows;
  const auto collect = [&](Graphic& graphic, const Placement& placement) {
    if (graphic.RaycastTarget() && placement.groups.blocksRaycasts) {
      candidates.push_back({&graphic, placement, rows});
    }
  };
  const Placement start = startOf(canvas);
  const Walk::Visit visit = collect;
  Walk(start.clip, visit, &rows).Enter(canvas.sceneObject(), start, false);
}

bool HitCandidates::isHit(const Candidate& candidate, Vector2 screenPoint, Vector2 pixel) const {
  if (!takesPointerAt(*candidate.graphic, candidate.placement, pixel)) return false;
  const Rect interest = Rect::FromMinMax(pixel - 0.5F, pixel + 0.5F);
  for (const Row& row : candidate.rows) {
    const auto [first, end] = row.list->ChildrenNear(visibleArea(row.placement, interest));
    if (row.index < first || row.index >= end) return false;
  }
  return passesFilters(*candidate.graphic, screenPoint, canvas->WorldCamera());
}

void HitCandidates::FindHits(Vector2 screenPoint, std::vector<Graphic*>& hits) const {
  const std::optional<Vector2> pixel = canvas->ScreenToPixels(screenPoint);
  if (!pixel) return;
  for (const Candidate& candidate : candidates) {
    if (isHit(candidate, screenPoint, *pixel)) hits.push_back(candidate.graphic);
  }
}

Graphic* HitCandidates::FrontHit(Vector2 screenPoint) const {
  const std::optional<Vector2> pixel = canvas->ScreenToPixels(screenPoint);
  if (!pixel) return nullptr;
  for (const Candidate& candidate : std::ranges::reverse_view(candidates)) {
    if (isHit(candidate, screenPoint, *pixel)) return candidate.graphic;
  }
  return nullptr;
}

}  // namespace runtime
