/*
 * Small, independent behaviours for menus. Some act when their object is enabled or a drag ends;
 * others look at a value every frame and act only when it differs from the one they last applied.
 * They share no state with one another, and take what they need from the preferences, the match on
 * screen or the controls they are given.
 */
#include "shell/menus/menu_widgets.h"

#include <cmath>

#include "runtime/input/input.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/selectable.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

void ScrollRectElementSnap::OnPointerUp() {
  // Ends a snap that is still running, since two at once would both write the content's position.
  StopAllRoutines();
  if (content->sceneObject().ChildCount() == 0) return;
  StartRoutine(snapTo(FindNearestPoint(content->AnchoredPosition().y)));
}

Routine ScrollRectElementSnap::LerpToSceneObject(const SceneObject& row) {
  return snapTo(stepSize * static_cast<float>(row.SiblingIndex()));
}

float ScrollRectElementSnap::FindNearestPoint(float current) const {
  float nearest = current;
  for (int row = 0; row < content->sceneObject().ChildCount(); ++row) {
    const float point = stepSize * static_cast<float>(row);
    // Row 0 is taken unconditionally: `nearest` starts as `current`, at distance 0, which no row
    // could beat. With a step of 100 and `current` at 140, row 0 gives 0, row 1 improves it to
    // 100, and row 2, 60 away, changes nothing.
    if (row == 0 || std::abs(point - current) < std::abs(nearest - current)) {
      nearest = point;
    }
  }
  return nearest;
}

Routine ScrollRectElementSnap::snapTo(float target) {
  // Leftover scrolling speed would otherwise work against the positions set below.
  GetComponent<runtime::ScrollView>()->StopMovement();
  const float start = content->AnchoredPosition().y;
  float elapsed = 0;
  float position = start;
  // The scroll view may pull the content back from beyond its end, so its position cannot end the snap.
  while (!runtime::Approximately(position, target)) {
    elapsed += Time::DeltaTime();
    // From 0 to 100 in 0.1 s, the position after 0.05 s is 50. Once the time is up the target is
    // used exactly, which ends the loop, and a `lerpTime` of zero gets there without a division.
    position = elapsed >= lerpTime ? target : runtime::Lerp(start, target, elapsed / lerpTime);
    content->SetAnchoredPosition({content->AnchoredPosition().x, position});
    co_yield NextFrame();
  }
}

void InteractableColor::Update() {
  if (button->Interactable() == cachedValue) return;
  cachedValue = button->Interactable();
  GetComponent<runtime::Image>()->SetColor(cachedValue ? interactableColor : uninteractableColor);
}

void SetSelectedOnEnable::OnEnable() {
  if (const auto selectable = GetComponent<runtime::Selectable>()) {
    StartRoutine(selectWhenInteractable(selectable));
  }
}

Routine SetSelectedOnEnable::selectWhenInteractable(Ref<runtime::Selectable> selectable) {
  do {
    co_yield NextFrame();
  } while (!selectable->IsInteractable());
  runtime::EventSystem::Current()->SetSelectedObject(sceneObject());
}

void ConfigureMultiTouch::Update() {
  // Comparing versions spares setting the input option every frame; `Awake` has already applied it
  // once.
  if (Prefs().EnableMultiTouch.Version() != appliedVersion) {
    apply();
  }
}

void ConfigureMultiTouch::apply() {
  appliedVersion = Prefs().EnableMultiTouch.Version();
  runtime::Input::SetMultiTouchEnabled(Prefs().EnableMultiTouch.Get());
}

bool WillowOptionsMenuController::IsPersistentMatch() {
  const MatchOnScreen& match = Static<MatchOnScreen>();
  if (!match.matchType) throw InvalidOperationException("Could not find MatchModel");
  // Settled before the online check, so a tutorial is never persistent, whatever
  // `onlineMatchIsLive` would say.
  if (match.matchType() == hfi::core::match::MatchType::Tutorial) return false;
  return !match.onlineMatchIsLive || !match.onlineMatchIsLive();
}

void WillowOptionsMenuController::OnEnable() {
  const bool persistent = IsPersistentMatch();
  persistentMatchButtons->SetActive(persistent);
  nonPersistentMatchButtons->SetActive(!persistent);
}

}  // namespace qiv::src::menus
