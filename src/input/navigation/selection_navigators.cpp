#include "input/navigation/selection_navigators.h"

#include <algorithm>

#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace hfi::core::input::compositeModule::navigation {
namespace {

using runtime::Camera, runtime::RectTransform, runtime::ScrollView;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

Ref<Selectable> firstValid(std::span<const Ref<Selectable>> candidates) {
  const auto found = std::ranges::find_if(candidates, IsValidForNavigation);
  return found == candidates.end() ? nullptr : *found;
}

/// Where a screen that names no start begins: not at its way back while there is anything else.
Ref<Selectable> firstBesidesTheWayBack(std::span<const Ref<Selectable>> candidates) {
  const auto found = std::ranges::find_if(candidates, [](const Ref<Selectable>& control) {
    return IsValidForNavigation(control) && !IsWayBack(control);
  });
  return found == candidates.end() ? firstValid(candidates) : *found;
}

/// The first of an element's own targets that the context lets the selection reach.
Ref<Selectable> firstTarget(std::span<const Ref<Selectable>> targets,
                            std::span<const Ref<Selectable>> valid) {
  const auto found = std::ranges::find_if(targets, [valid](const Ref<Selectable>& target) {
    return IsValidForNavigation(target) && std::ranges::count(valid, target) != 0;
  });
  return found == targets.end() ? nullptr : *found;
}

/// How far along a ray it enters a box whose centre lies ahead: negative from inside, infinite for a miss.
float distanceAlongRay(Vector2 origin, Vector2 direction, const Rect& box) {
  if (glm::dot(box.Center() - origin, direction) <= 0) return kInfinity;
  float enter = -kInfinity;
  float leave = kInfinity;
  for (int axis = 0; axis < 2; ++axis) {
    const float toMin = box.Min()[axis] - origin[axis];
    const float toMax = box.Max()[axis] - origin[axis];
    if (direction[axis] == 0) {
      if (toMin > 0 || toMax < 0) return kInfinity;
      continue;
    }
    enter = std::max(enter, std::min(toMin / direction[axis], toMax / direction[axis]));
    leave = std::min(leave, std::max(toMin / direction[axis], toMax / direction[axis]));
  }
  return enter <= leave && leave >= 0 ? enter : kInfinity;
}

}  // namespace

std::optional<Ref<Selectable>> AxialSelectionNavigator::GetSelectionNavigation(
    const InputDetector& inputDetector, const Ref<Selectable>& current, Candidates valid,
    Candidates prioritized) {
  if (isBlockedByKeyboard()) return std::nullopt;
  if (!IsValidForNavigation(current)) {
    Ref<Selectable> first = firstValid(prioritized);
    // A control that the screen has just switched off hands the selection to its nearest neighbour rather
    // than to whatever comes first, which is often the way back.
    if (!first && current) first = nearestTo(*current, valid);
    if (!first) first = firstBesidesTheWayBack(valid);
    return first.Get() == current.Get() ? std::nullopt : std::optional(first);
  }

  const bool isTyping = current.As<runtime::PlainInputField>() && inputDetector.GetAnyKeyboardButtonPressed();
  const Vector2 move = inputDetector.GetMoveVector(horizontalMoveAxis, verticalMoveAxis);
  const MoveDirection direction = runtime::DirectionOf(move, navVectorDeadzone);
  if (isTyping || runtime::Approximately(move, Vector2{})) {
    consecutiveMoveCount = 0;
    return std::nullopt;
  }
  const bool continues = glm::dot(move, lastMoveVector) > 0;
  if (!isTimeToMove(inputDetector, continues)) return std::nullopt;
  if (direction == MoveDirection::None) {
    consecutiveMoveCount = 0;
    return std::nullopt;
  }

  const Ref<Selectable> found = findSelectable(*current, direction, move, valid, prioritized);
  consecutiveMoveCount = continues ? consecutiveMoveCount + 1 : 1;
  prevActionTime = Time::UnscaledNow();
  lastMoveVector = move;
  return found ? std::optional(found) : std::nullopt;
}

void AxialSelectionNavigator::SetContextCamera(const Ref<Camera>& camera) {
  navCamera = camera ? camera : Camera::Main();
  if (!navCamera && !Camera::All().empty()) {
    navCamera = Camera::All().front();
  }
}

Camera& AxialSelectionNavigator::NavCamera() {
  if (navCamera) return *navCamera;
  if (!Camera::Main() && Camera::All().size() != 1) {
    throw InvalidOperationException("Navigation needs a main camera, or exactly one camera.");
  }
  SetContextCamera(nullptr);
  return *navCamera;
}

bool AxialSelectionNavigator::isBlockedByKeyboard() {
  // The press that closes the keyboard must not also move the selection.
  constexpr int kFramesOfGrace = 2;
  if (runtime::OnScreenKeyboard::Visible()) {
    keyboardFrame = Time::FrameCount();
  }
  return keyboardFrame && Time::FrameCount() - *keyboardFrame <= kFramesOfGrace;
}

bool AxialSelectionNavigator::isTimeToMove(const InputDetector& inputDetector, bool continues) const {
  if (inputDetector.ButtonWasPressed(horizontalMoveAxis) ||
      inputDetector.ButtonWasPressed(verticalMoveAxis)) {
    return true;
  }
  const float wait = continues && consecutiveMoveCount == 1 ? repeatDelay : 1 / navActionsAllowedPerSecond;
  return Time::UnscaledNow() > prevActionTime + wait;
}

Ref<Selectable> AxialSelectionNavigator::findSelectable(const Selectable& source, MoveDirection direction,
                                                        Vector2 move, Candidates valid,
                                                        Candidates prioritized) {
  if (source.navigation.mode == Navigation::Mode::Explicit) {
    const Ref<Selectable> target = source.navigation.Target(direction);
    return target && target->IsActiveAndEnabled() && target->Interactable() ? target : nullptr;
  }
  if (!source.navigation.Searches(direction)) return nullptr;
  if (scrollsInPlace(source, direction)) return nullptr;
  Selectables besideTheFoot;
  if ((direction == MoveDirection::Left || direction == MoveDirection::Right) &&
      !source.GetComponentInParent<ReachedOnlyUpOrDown>()) {
    std::ranges::copy_if(valid, std::back_inserter(besideTheFoot), [](const Ref<Selectable>& control) {
      return !control->GetComponentInParent<ReachedOnlyUpOrDown>();
    });
    if (besideTheFoot.size() != valid.size()) valid = besideTheFoot;
  }

  const auto advanced = source.GetComponent<AdvancedSelectableNavigation>();
  const auto* data = advanced ? &advanced->GetNavDataByDirection(direction) : nullptr;
  if (data) {
    if (Ref<Selectable> target = firstTarget(data->TargetSelectables, valid)) return target;
    if (!data->FallbackToAutomaticSearchBehaviour) return nullptr;
  }
  Ref<Selectable> found =
      preferCardinalDirections ? bestInDirection(source, runtime::VectorOf(direction), valid) : nullptr;
  if (!found) found = bestInDirection(source, runtime::Normalized(move), valid);
  if (found && data && std::ranges::count(data->Replaced, found) != 0) {
    if (Ref<Selectable> replacement = firstTarget(data->Replacements, valid)) found = replacement;
  }
  if (!found && data) found = firstTarget(data->TargetsBeyondTheSearch, valid);
  if (!found) found = wayBackFrom(source, direction, valid, prioritized);
  if (!found) pageThrough(source, direction);
  return found;
}

bool AxialSelectionNavigator::scrollsInPlace(const Selectable& source, MoveDirection direction) {
  if (direction != MoveDirection::Up && direction != MoveDirection::Down) return false;
  if (!source.GetComponent<ScrolledWhileSelected>()) return false;
  const auto view = source.GetComponent<ScrollView>();
  return view && view->vertical && view->Page(Vector2(0, direction == MoveDirection::Down ? 1 : -1));
}

void AxialSelectionNavigator::pageThrough(const Selectable& source, MoveDirection direction) {
  if (direction != MoveDirection::Up && direction != MoveDirection::Down) return;
  const Vector2 pages(0, direction == MoveDirection::Down ? 1 : -1);
  // The list that holds the control, or else any part of its screen that no control leads into, such as a
  // page of cards or of text beneath a header.
  for (Ref<SceneObject> object = &source.sceneObject(); object; object = object->Parent()) {
    const auto view = object->GetComponent<ScrollView>();
    if (view && view->IsActiveAndEnabled() && view->vertical && view->Page(pages)) return;
  }
  const auto screen = source.GetComponentInParent<WayBackNavigation>();
  if (!screen) return;
  for (const Ref<ScrollView>& view : screen->GetComponentsInChildren<ScrollView>()) {
    if (view->vertical && view->Page(pages)) return;
  }
}

Ref<Selectable> AxialSelectionNavigator::wayBackFrom(const Selectable& source, MoveDirection direction,
                                                     Candidates valid, Candidates prioritized) {
  const auto screen = source.GetComponentInParent<WayBackNavigation>();
  if (!screen || !screen->wayBack) return nullptr;
  const Ref<Selectable>& wayBack = screen->wayBack;
  const Rect box = screenBox(wayBack->transform());
  if (wayBack == &source) {
    if (direction != MoveDirection::Down && direction != MoveDirection::Right) return nullptr;
    // Only that way: Down does not lead to a tool beside the way back in its header.
    const auto liesThatWay = [&](const Ref<Selectable>& control) {
      if (control == wayBack || !IsValidForNavigation(control) || std::ranges::count(valid, control) == 0) {
        return false;
      }
      const Rect other = screenBox(control->transform());
      return direction == MoveDirection::Down ? other.Max().y < box.Center().y
                                              : other.Min().x > box.Center().x;
    };
    const auto start = std::ranges::find_if(prioritized, liesThatWay);
    if (start != prioritized.end()) return *start;
    Selectables ahead;
    std::ranges::copy_if(valid, std::back_inserter(ahead), liesThatWay);
    return nearestTo(source, ahead);
  }
  if (direction != MoveDirection::Up && direction != MoveDirection::Left) return nullptr;
  // All of it beyond the control's middle: not a neighbour in the same row or column.
  const Rect from = screenBox(source.transform());
  if (direction == MoveDirection::Up ? box.Min().y <= from.Center().y : box.Max().x >= from.Center().x) {
    return nullptr;
  }
  if (direction == MoveDirection::Left) {
    // Left leads there only from the leftmost controls, not across the screen from a button on the right,
    // and not from the buttons at the foot of the screen, far below the way back.
    const auto liesFurtherLeft = [&](const Ref<Selectable>& other) {
      return other != wayBack && other != &source && IsValidForNavigation(other) &&
             screenBox(other->transform()).Center().x < from.Min().x;
    };
    const Rect page = screenBox(screen->transform());
    const bool isAtTheFoot = from.Center().y < page.Min().y + page.Size().y / 4;
    if (isAtTheFoot || std::ranges::any_of(valid, liesFurtherLeft)) return nullptr;
  }
  return firstTarget(std::span(&wayBack, 1), valid);
}

Ref<Selectable> AxialSelectionNavigator::nearestTo(const Selectable& gone, Candidates valid) {
  const Vector2 origin = screenBox(gone.transform()).Center();
  Ref<Selectable> nearest;
  float nearestDistance = kInfinity;
  for (const Ref<Selectable>& candidate : valid) {
    if (candidate == &gone || !IsValidForNavigation(candidate) || isScrolledAwayFrom(gone, *candidate)) {
      continue;
    }
    const float distance = glm::length(screenBox(candidate->transform()).Center() - origin);
    if (distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

Ref<Selectable> AxialSelectionNavigator::bestInDirection(const Selectable& source, Vector2 direction,
                                                         Candidates valid) {
  const auto advanced = source.GetComponent<AdvancedSelectableNavigation>();
  const Ref<Transform> center = advanced ? advanced->SourceSelectionCenter : nullptr;
  const Vector2 origin =
      center ? toScreen(*center, center->Position()) : screenBox(source.transform()).Center();

  Selectables others;
  Selectables rectless;
  Ref<Selectable> hit;
  float hitDistance = kInfinity;
  for (const Ref<Selectable>& candidate : valid) {
    if (candidate == &source || !IsValidForNavigation(candidate) || isScrolledAwayFrom(source, *candidate))
      continue;
    others.push_back(candidate);
    if (fastAndRectless || !RectTransform::Of(candidate->sceneObject())) {
      rectless.push_back(candidate);
      continue;
    }
    const float distance = distanceAlongRay(origin, direction, screenBox(candidate->transform()));
    if (distance < hitDistance) {
      hit = candidate;
      hitDistance = distance;
    }
  }

  const Ref<Selectable> inCone = bestInCone(origin, direction, hitDistance, hit ? rectless : others);
  return inCone ? inCone : hit;
}

Ref<Selectable> AxialSelectionNavigator::bestInCone(Vector2 origin, Vector2 direction, float reach,
                                                    Candidates candidates) {
  Ref<Selectable> best;
  float bestScore = -kInfinity;
  for (const Ref<Selectable>& candidate : candidates) {
    const Transform& pose = candidate->transform();
    const Vector2 offset = toScreen(pose, pose.Position()) - origin;
    const float distance = glm::length(offset);
    // What stands on the very spot that the move leaves from lies in no direction, however wide the cone.
    if (distance >= std::abs(reach) || runtime::Approximately(offset, Vector2{})) continue;
    const float cosine = glm::dot(direction, runtime::Normalized(offset));
    if (cosine <= navVectorDotThreshhold) continue;

    const float score = 1 / std::pow(distance, 2 - cosine);
    if (score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

// A list that holds the source scrolls to the row that a move reaches, but from outside the list a row
// that it hides is no neighbour: it may lie beneath the very controls beside the list. The same holds for
// the nearest control, to which the way back and a control that is switched off hand the selection.
bool AxialSelectionNavigator::isScrolledAwayFrom(const Selectable& source, const Selectable& candidate) {
  for (Ref<SceneObject> object = candidate.sceneObject().Parent(); object; object = object->Parent()) {
    const auto view = object->GetComponent<ScrollView>();
    if (!view || !view->IsActiveAndEnabled() || source.sceneObject().IsChildOf(*object)) continue;
    if (!screenBox(view->ViewRect()).Overlaps(screenBox(candidate.transform()))) return true;
  }
  return false;
}

Vector2 AxialSelectionNavigator::toScreen(const Transform& owner, Vector3 worldPoint) {
  // No camera sees an overlay: its world positions are screen pixels already.
  const runtime::Canvas* canvas = runtime::Canvas::Of(owner.sceneObject());
  const bool isOverlay = canvas && canvas->Mode() == runtime::CanvasMode::Overlay;
  return Vector2(isOverlay ? worldPoint : NavCamera().WorldToScreenPoint(worldPoint));
}

Rect AxialSelectionNavigator::screenBox(const Transform& element) {
  const RectTransform* rect = RectTransform::Of(element.sceneObject());
  const Rect local = rect ? rect->LocalRect() : Rect{};
  const Vector2 first = toScreen(element, element.TransformPoint(Vector3(local.Min(), 0)));
  const Vector2 second = toScreen(element, element.TransformPoint(Vector3(local.Max(), 0)));
  return Rect::FromMinMax(glm::min(first, second), glm::max(first, second));
}

}  // namespace hfi::core::input::compositeModule::navigation
