/*
 * Shows a hover hint once the pointer has rested long enough, and hides it on exit, on a press or
 * when another takes over. Pointer events only note the state and the time at which the hint is
 * due; `MozManager::Update` then calls `ManagedUpdate` on each active hint, which starts or ends
 * it. A hint must win `SetCurrent` before it starts, and that call hides the one before.
 */
#include "shell/hints/moz.h"

#include <algorithm>

#include "foundation/vocabulary.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/scene/camera.h"

namespace ldg::moz {

using runtime::Input, runtime::RectTransform;

void BaseMoz::Start() {
  // A pointer that met the object before its first update has attached it already.
  if (!mozManager) {
    attach();
  }
}

void BaseMoz::attach() {
  // The shared screens also show in scenes that have no hints, such as a companion's: there they have none.
  mozManager = Finder::TryFind<MozManager>();
  if (mozManager) {
    mozManager->RegisterMoz(*this);
  }
}

void BaseMoz::OnDestroy() {
  if (mozManager) {
    mozManager->UnregisterMoz(*this);
  }
}

void BaseMoz::OnPointerEnter(runtime::PointerEventData& event) {
  // An event that entered another object, such as a child, counts only when this object has a
  // `RectTransform`.
  if (event.pointerEnter != &sceneObject() && !RectTransform::Of(sceneObject())) return;
  BaseMoz::OnPointerEnter();
  enterEventData = event;
}

void BaseMoz::OnPointerEnter() {
  if (!mozManager) {
    attach();
  }
  isPointerEntered = true;
  HoldBack(mozDelay);
}

void BaseMoz::OnPointerExit() {
  hide();
  isPointerEntered = false;
  enterEventData.reset();
}

void BaseMoz::ManagedUpdate() {
  if (!isPointerEntered) return;
  const bool isDue = Time::UnscaledNow() >= showMozTime;
  if (!mozActive) {
    // Asks only when due, because `SetCurrent` hides the hint that is showing. With a delay of
    // 0.6, a pointer that comes at 10.0 gets its hint from 10.6 on.
    mozActive = isDue && mozManager->SetCurrent(*this);
    if (!mozActive) return;
    initMoz(enterEventData);
  } else if (!isDue) {
    hide();
  }
  updateMoz();
}

void BaseMoz::hide() {
  // Pairs each `initMoz` with one `endMoz`, even if exit and disabling both come here.
  if (std::exchange(mozActive, false)) {
    endMoz();
  }
}

Vector2 BaseMoz::CalculateRectTransformEdgeBleed(const RectTransform& rect, const runtime::Camera& camera) {
  const auto corners = rect.WorldCorners();
  const Vector2 before = glm::min(Vector2(camera.WorldToScreenPoint(corners[0])), 0.0F);
  const Vector2 beyond =
      glm::max(Vector2(camera.WorldToScreenPoint(corners[2])) - runtime::Screen::Size(), 0.0F);
  // Takes the larger excess on each axis. On a screen 1920 wide, a rectangle from -30 to 200 gives
  // -30, one that ends at 1950 gives 30, and one that fits gives 0.
  return {-before.x > beyond.x ? before.x : beyond.x, -before.y > beyond.y ? before.y : beyond.y};
}

void MozManager::RegisterMoz(BaseMoz& moz) {
  if (std::ranges::count(allMoz, Ref(moz)) > 0) {
    Log::Error("Attempted to register the same MoZ twice to MozManager, this should never happen!");
    return;
  }
  allMoz.emplace_back(moz);
}

void MozManager::UnregisterMoz(BaseMoz& moz) {
  if (std::erase(allMoz, Ref(moz)) == 0) {
    Log::Warning("Attempted to unregister an already unregistered MoZ.");
  }
}

bool MozManager::SetCurrent(BaseMoz& moz) {
  if (!mozDisabledSources.empty()) return false;
  if (current != &moz) {
    hideCurrent();
  }
  current = moz;
  return true;
}

void MozManager::DisableMoz(moz::DisableMoz& source) {
  // Must hide here, since a blocked `SetCurrent` only keeps new hints from starting.
  hideCurrent();
  mozDisabledSources.emplace_back(source);
}

void MozManager::EnableMoz(moz::DisableMoz& source) { std::erase(mozDisabledSources, Ref(source)); }

void MozManager::Update() {
  const bool isPress = Input::GetButtonDown("Fire1") || Input::GetAxis("Mouse ScrollWheel") != 0;
  // By index, because showing a hint may bring or take others.
  for (std::size_t index = 0; index < allMoz.size(); ++index) {
    const Ref<BaseMoz> moz = allMoz[index];
    if (!moz || !moz->IsActiveAndEnabled()) continue;
    moz->ManagedUpdate();
    if (isPress && resetDelay > 0 && moz->MozActive()) {
      // The pointer still counts as present, so a click at 12 with a delay of 1 hides the hint and
      // lets it return from 13 on.
      moz->HoldBack(resetDelay);
    }
  }
}

void MozManager::hideCurrent() {
  if (current && current->MozActive()) {
    // Also forgets the pointer, so a replaced hint stays away until the pointer enters again.
    current->OnPointerExit();
  }
}

void DisableMoz::Start() {
  mozManager = Finder::FindOrThrow<MozManager>();
  mozManager->DisableMoz(*this);
}

void DisableMoz::OnDisable() {
  // Empty if the object is disabled before its `Start`.
  if (mozManager) {
    mozManager->EnableMoz(*this);
  }
}

void HinterMoz::show(bool shown) {
  if (animator) {
    animator->SetBool(mouseoverName, shown);
  }
}

}  // namespace ldg::moz
