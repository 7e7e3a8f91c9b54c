/*
 * Keeps rectangles clear of the screen's unsafe edges. The manager polls the device in `Update`
 * and reports a change to the update manager, to which the rectangles subscribe while they are
 * enabled. An update computes the offsets afresh from the screen, so repeated updates do not add
 * up.
 */
#include "shell/screen/safe_area.h"

#include "foundation/vocabulary.h"
#include "runtime/device/screen.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"

Rect SafeAreaManager::SafeArea() const { return runtime::Screen::SafeArea(); }

Rect SafeAreaManager::ScreenSize() const {
  const Vector2 size = runtime::Screen::Size();
  return {0, 0, size.x, size.y};
}

void SafeAreaManager::Start() { updateManager = Finder::FindOrThrow<amber::UpdateManager>(); }

void SafeAreaManager::Update() {
  if (SafeArea() == lastSafeArea && ScreenSize() == lastResolution) return;
  // Records first, so that the next frame compares against the new values and the change is
  // reported once.
  record();
  updateManager->Add(*this);
}

void SafeAreaManager::record() {
  lastResolution = ScreenSize();
  lastSafeArea = SafeArea();
}

void SafeAreaTransform::OnEnable() {
  safeAreaManager = Finder::TryFind<SafeAreaManager>();
  updateManager = Finder::TryFind<amber::UpdateManager>();
  if (!safeAreaManager || !updateManager) return;
  updateManager->UpdateMeWhenThisIsDirty(*this, *safeAreaManager);
  // A change from before this was enabled is not reported again, so it asks for a first update
  // itself.
  updateManager->MarkDirty(*this);
}

void SafeAreaTransform::OnDisable() {
  if (safeAreaManager && updateManager) {
    updateManager->DontUpdateMeWhenThisIsDirty(*this, *safeAreaManager);
  }
}

void SafeAreaTransform::DirtyUpdate() {
  const runtime::Canvas* canvas = runtime::Canvas::Of(sceneObject());
  const auto scaler = canvas ? canvas->RootCanvas().GetComponent<runtime::CanvasScaler>() : nullptr;
  auto* rectangle = runtime::RectTransform::Of(sceneObject());
  if (!scaler || !rectangle || !safeAreaManager) return;

  const Rect safe = safeAreaManager->SafeArea();
  const Rect whole = safeAreaManager->ScreenSize();
  const Vector2 screen{whole.width, whole.height};
  const Vector2 lowerInset{safe.x, safe.y};
  // On a 1000 by 2000 screen with the safe area {0, 50, 1000, 1850}, the lower inset is (0, 50)
  // and the upper (0, 100). At 2 pixels per unit and full percentages the offsets become (0, 25)
  // and (0, -50).
  const Vector2 upperInset = screen - lowerInset - Vector2(safe.width, safe.height);
  const float pixelsPerUnit = scaler->ScaleFor(screen);
  rectangle->SetOffsets(lowerInset * Vector2(percentages.x, percentages.y) / pixelsPerUnit,
                        -upperInset * Vector2(percentages.width, percentages.height) / pixelsPerUnit);
}
