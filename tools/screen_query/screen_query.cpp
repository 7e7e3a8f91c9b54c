/*
 * Answers what is on the screen, where an object can be pressed and which objects match a text or
 * path. Most answers start from the graphics that are drawn and not covered, widened by the
 * contents of scroll views that could be brought into view. Whether a press arrives is decided by
 * casting at sample points and comparing who would receive it. Targets are looked up first, then
 * scrolled to, then asked for a point, since a point is valid only for the screen as it stands.
 */
#include "screen_query/screen_query.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <unordered_map>

#include "runtime/core/exceptions.h"
#include "runtime/core/type_info.h"
#include "runtime/device/screen.h"
#include "runtime/physics/collider.h"
#include "runtime/render/occlusion.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/canvas_walk.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/events/execute_events.h"
#include "runtime/ui/events/still_screen_hits.h"
#include "runtime/ui/label.h"
#include "runtime/ui/painter.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/selectable.h"

namespace drive {

namespace {

using namespace runtime;
using Objects = std::vector<Ref<SceneObject>>;

constexpr float kFaintestAlpha = 0.02F;

float AlphaOf(const Graphic& graphic, const GroupEffect& groups) {
  return graphic.GetColor().a * graphic.Tint().a * groups.alpha;
}

/// Takes what a page hides out of `shown`. Smaller graphics are not worth painting to find that out.
void RemoveHiddenBy(Graphic& page, const Placement& placement, std::vector<Graphic*>& shown) {
  const Rect area = placement.toPixels.Apply(page.rectTransform().LocalRect());
  // Only a graphic of at least half the screen's area is tried: on 1920 by 1080 that is 1,036,800
  // square pixels.
  if (area.width * area.height < Screen::Size().x * Screen::Size().y / 2) return;
  DrawList list;
  // Paints into a list that is never drawn; its quads tell which areas the page really covers, so
  // gaps in it hide nothing.
  Painter painter(list, placement.toPixels, placement.clip, Color::White().WithAlpha(placement.groups.alpha));
  page.Draw(painter);
  std::erase_if(shown, [&](const Graphic* graphic) {
    // The page's own ancestors stay, although they lie behind it. For the others only the part on
    // the screen has to be covered.
    return !page.sceneObject().IsChildOf(graphic->sceneObject()) &&
           IsHiddenBy(graphic->rectTransform().ScreenRect().Intersection(Screen::Area()), list.quads);
  });
}

/// Back to front.
std::vector<Graphic*> ShownGraphics() {
  std::vector<Graphic*> shown;
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    const bool isFlat = canvas->Mode() != CanvasMode::World;
    VisitGraphics(*canvas, canvas->PixelRect(), [&](Graphic& graphic, const Placement& placement) {
      const Rect area = placement.toPixels.Apply(graphic.rectTransform().LocalRect());
      // Only the group's alpha is judged here. A graphic that is transparent by its own colour
      // stays in the list, and TextOf checks that colour for labels.
      if (placement.groups.alpha < kFaintestAlpha || !area.Overlaps(placement.clip)) return;
      if (!isFlat && !graphic.rectTransform().ScreenRect().Overlaps(Screen::Area())) return;
      if (isFlat) {
        // Runs before the graphic itself is added, so `shown` holds just what was drawn earlier
        // and lies behind it. Canvases in the world hide nothing here.
        RemoveHiddenBy(graphic, placement, shown);
      }
      shown.push_back(&graphic);
    });
  }
  return shown;
}

/// Empty for anything but a label that can be read.
std::string TextOf(const Graphic& graphic) {
  const auto* label = dynamic_cast<const Label*>(&graphic);
  if (!label || !label->IsActiveAndEnabled()) return {};
  return AlphaOf(graphic, GroupEffect::On(graphic.sceneObject())) < kFaintestAlpha ? ""
                                                                                   : label->VisibleText();
}

Objects ObjectsAtPath(std::string_view path, const std::vector<Graphic*>& graphics) {
  // The slash makes the match start at a whole name: "Menu/Play" finds "Root/Menu/Play" but not
  // "Root/MainMenu/Play". A leading slash in the path changes nothing, so it does not tie the
  // match to the top.
  const std::string ending = (path.starts_with('/') ? "" : "/") + std::string(path);
  Objects found;
  for (const Ref<Transform>& transform : FindComponentsOfType<Transform>()) {
    SceneObject& object = transform->sceneObject();
    // The short comparison of names comes first and spares most objects the building of a full
    // path.
    if (!path.ends_with(object.Name()) || !("/" + object.Path()).ends_with(ending)) continue;
    const auto isPart = [&](const Graphic* graphic) { return graphic->sceneObject().IsChildOf(object); };
    // An object with a rectangle needs a reachable graphic in it. One without, such as a thing in
    // the scene, is accepted as it is.
    if (!object.IsDoomed() && (!RectTransform::Of(object) || std::ranges::any_of(graphics, isPart))) {
      found.emplace_back(object);
    }
  }
  return found;
}

/// The object that a press on this one goes to, if any.
Ref<SceneObject> ReceiverOf(SceneObject& object) {
  // A handler for pointer down wins over one for clicks, even if the latter is nearer.
  const Ref<SceneObject> pressed = ExecuteEvents::FindHandler<IPointerDownHandler>(object);
  return pressed ? pressed : ExecuteEvents::FindHandler<IPointerClickHandler>(object);
}

std::vector<Vector2> CandidatePoints(const SceneObject& object) {
  std::vector<Vector2> points;
  if (const RectTransform* rect = RectTransform::Of(object)) {
    // Clipped first, so the points fall on the part that is on the screen; an object wholly
    // outside has none.
    const Rect area = rect->ScreenRect().Intersection(Screen::Area());
    if (area.IsEmpty()) return {};
    // Nine points, the centre first, for when something covers the middle. A box from 200 to 300
    // is tried at 250, 210 and 290 across.
    for (const float y : {0.5F, 0.9F, 0.1F}) {
      for (const float x : {0.5F, 0.1F, 0.9F}) {
        points.push_back(area.Min() + area.Size() * Vector2(x, y));
      }
    }
  } else if (const Ref<Collider> collider = object.GetComponentInChildren<Collider>()) {
    for (const Camera* camera : Camera::All()) {
      // One point for each camera. It may lie off the screen, which Reaches has to sort out.
      points.emplace_back(camera->WorldToScreenPoint(collider->WorldBounds().center));
    }
  }
  return points;
}

/// What the pointer meets on the screen as it stands, for many points at once, and what a press on each
/// object goes to. Nothing on the screen may change while this is in use.
class HitMap {
 public:
  SceneObject* FrontAt(Vector2 point) const { return hits.FrontAt(point); }

  const Ref<SceneObject>& ReceiverOf(SceneObject& object) {
    // Remembers a missing receiver as well, so no object is looked up twice.
    const auto [known, isNew] = receivers.try_emplace(&object);
    // The qualifier is needed, as the method's own name hides the free function.
    if (isNew) known->second = drive::ReceiverOf(object);
    return known->second;
  }

 private:
  StillScreenHits hits;
  std::unordered_map<const SceneObject*, Ref<SceneObject>> receivers;
};

/// Whether a press on `point`, where it meets `hit` first, reaches the object.
bool Reaches(Vector2 point, SceneObject* hit, SceneObject& object, const Ref<SceneObject>& receiver,
             const std::function<Ref<SceneObject>(SceneObject&)>& receiverOf) {
  if (!hit) {
    // Without a raycaster, colliders are still told about the mouse.
    return Screen::Area().Contains(point) && !receiver && object.GetComponentInChildren<Collider>();
  }
  // With a receiver, only the same receiver will do: a label in front of its button passes,
  // another button does not.
  if (receiver) return receiverOf(*hit) == receiver;
  // Without a receiver, closeness decides: the hit is part of the object, contains it or shares
  // its parent. A container at the top of the scene is not enough, since it may hold nearly
  // everything.
  return hit->IsChildOf(object) || (hit->Parent() && object.IsChildOf(*hit)) ||
         hit->Parent() == object.Parent();
}

std::string CaptionOf(const SceneObject& control) {
  for (const Ref<Label>& label : control.GetComponentsInChildren<Label>()) {
    if (std::string text = TextOf(*label); !text.empty()) return text;
  }
  return {};
}

std::string Describe(const SceneObject& object) {
  std::string line = object.Name();
  // Starts at 1, so the first component is left out of the line.
  for (int index = 1; index < object.ComponentCount(); ++index) {
    const Component& component = object.ComponentAt(index);
    line += fmt::format(" <{}>", TypeOf(component).ShortName());
  }
  if (const Ref<Label> label = object.GetComponent<Label>()) {
    line += fmt::format(" '{}'", label->VisibleText());
  }
  if (const RectTransform* rect = RectTransform::Of(object)) {
    const Rect area = rect->ScreenRect();
    line += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", area.x, area.y, area.width, area.height);
  }
  return line;
}

void DescribeAll(const Objects& objects, std::size_t depth, std::vector<std::string>& lines) {
  for (const Ref<SceneObject>& object : objects) {
    // An inactive object is skipped along with everything beneath it.
    if (object->ActiveSelf()) {
      lines.push_back(std::string(2 * depth, ' ') + Describe(*object));
      DescribeAll(object->Children(), depth + 1, lines);
    }
  }
}

}  // namespace

SceneObject* FrontAt(Vector2 point) {
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(point, hits);
  return hits.empty() ? nullptr : hits.front().object.Get();
}

std::vector<Graphic*> ReachableGraphics() {
  std::vector<Graphic*> graphics = ShownGraphics();
  // From here on the frontmost graphic comes first, so searches find it before those behind.
  std::ranges::reverse(graphics);
  std::vector<Ref<ScrollView>> lists;
  for (const Graphic* graphic : graphics) {
    const Ref<ScrollView> list = graphic->GetComponentInParent<ScrollView>();
    if (list && std::ranges::find(lists, list) == lists.end()) {
      lists.push_back(list);
    }
  }
  for (const Ref<ScrollView>& list : lists) {
    // Adds what is scrolled out of view or covered. Graphics that were visible anyway appear a
    // second time, so callers must cope with duplicates.
    for (const Ref<Graphic>& graphic : list->GetComponentsInChildren<Graphic>()) {
      if (graphic->IsActiveAndEnabled() && !graphic->IsDoomed()) {
        graphics.push_back(graphic.Get());
      }
    }
  }
  return graphics;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Graphic* graphic : ShownGraphics()) {
    if (std::string text = TextOf(*graphic); !text.empty()) {
      texts.push_back(std::move(text));
    }
  }
  return texts;
}

// Labels that match as a whole win over those that merely contain the target: "Play" ignores "Play
// again" if a label "Play" exists. Only when no text matches, and the target has a slash, is it
// read as a path. An empty target is refused, as it would be found in every text.
Objects FindTargets(std::string_view target) {
  if (target.empty()) throw ArgumentException("Expected a text or an object path.");
  const std::vector<Graphic*> graphics = ReachableGraphics();
  Objects whole;
  Objects containing;
  for (const Graphic* graphic : graphics) {
    if (const std::string text = TextOf(*graphic); text.find(target) != std::string::npos) {
      (text == target ? whole : containing).emplace_back(graphic->sceneObject());
    }
  }
  if (!whole.empty()) return whole;
  if (!containing.empty() || target.find('/') == std::string_view::npos) return containing;
  return ObjectsAtPath(target, graphics);
}

// Ranks what FindTargets gives and keeps the best rank, in the same order: inside a control 2,
// with some other receiver 1, otherwise 0. A heading "Play" thus drops out beside a button "Play",
// but stays if nothing better matches.
Objects FindClickTargets(std::string_view target) {
  const auto pressability = [](const Ref<SceneObject>& object) {
    if (object->GetComponentInParent<Selectable>()) return 2;
    return ReceiverOf(*object) ? 1 : 0;
  };
  Objects objects = FindTargets(target);
  // There is no maximum of an empty list, so this has to return first.
  if (objects.empty()) return objects;
  const int best = pressability(std::ranges::max(objects, {}, pressability));
  std::erase_if(objects, [&](const Ref<SceneObject>& object) { return pressability(object) < best; });
  return objects;
}

// Casts afresh for each point, so it follows changes to the screen. Nothing is returned when the
// object is off the screen or covered at all its points.
std::optional<Vector2> PointOn(SceneObject& object) {
  const Ref<SceneObject> receiver = ReceiverOf(object);
  for (const Vector2& point : CandidatePoints(object)) {
    if (Reaches(point, FrontAt(point), object, receiver, ReceiverOf)) return point;
  }
  return std::nullopt;
}

bool IsUsable(const SceneObject& object) {
  const Ref<Selectable> control = object.GetComponentInParent<Selectable>();
  // An object outside any control has nothing that could disable it.
  return !control || control->IsUsable();
}

void ScrollTo(const SceneObject& object) {
  const RectTransform* rect = RectTransform::Of(object);
  if (!rect) return;
  for (const Ref<ScrollView>& list : object.GetComponentsInParent<ScrollView>()) {
    // A list's own scrollbar or frame lies outside its content, and scrolling could not reveal it.
    if (list->content && object.IsChildOf(list->content->sceneObject())) {
      list->Reveal(*rect);
    }
  }
}

std::vector<Control> PressableControls(Search search) {
  std::optional<HitMap> map;
  // A quick search builds one map and asks it for all points; otherwise each point is cast
  // separately.
  if (search == Search::Quick) map.emplace();
  const auto frontAt = [&](Vector2 point) { return map ? map->FrontAt(point) : FrontAt(point); };
  const auto receiverOf = [&](SceneObject& object) {
    return map ? map->ReceiverOf(object) : ReceiverOf(object);
  };

  std::vector<Control> controls;
  for (const Ref<Transform>& transform : FindComponentsOfType<Transform>()) {
    SceneObject& object = transform->sceneObject();
    const Ref<SceneObject> receiver = receiverOf(object);
    // Lists only objects that receive the press themselves. A label whose press goes to its button
    // is left out, and the button stands for it.
    if (receiver != &object || !IsUsable(object)) continue;
    for (const Vector2& point : CandidatePoints(object)) {
      if (Reaches(point, frontAt(point), object, receiver, receiverOf)) {
        controls.push_back({"/" + object.Path(), CaptionOf(object), point,
                            static_cast<bool>(object.GetComponent<InputField>())});
        // The first point that works is enough, so each object is listed once.
        break;
      }
    }
  }
  return controls;
}

std::vector<std::string> DescribeTree() {
  std::vector<std::string> lines;
  DescribeAll(Scenes::TopObjects(), 0, lines);
  return lines;
}

}  // namespace drive
