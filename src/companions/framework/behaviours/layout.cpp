/*
 * Fits a rectangle into its parent, rearranges an object on phones and fades the shadows of a
 * scrolling row.
 */
#include "companions/framework/behaviours/layout.h"

#include <algorithm>

#include "runtime/device/screen.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/image.h"

namespace companions {
namespace {

void SetAlpha(runtime::Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

}  // namespace

void AspectRatioScaler::OnEnable() {
  UIComponent::OnEnable();
  fit();
}

void AspectRatioScaler::fit() {
  runtime::RectTransform& rect = rectTransform();
  const Vector2 size = rect.SizeDelta();
  // Both sides are divisors below; without a proper size the scale stays as it was.
  if (size.x <= 0 || size.y <= 0) return;
  const Vector2 room = rect.ParentRect() ? rect.ParentRect()->Size() : Vector2();
  const float scale = std::min(room.x / size.x, room.y / size.y);
  // A scale of 0 hides the rectangle but leaves it active, so `Update` can bring it back once
  // there is room.
  rect.SetLocalScale(Vector3(scale < minimumScale ? 0 : scale));
}

bool PhoneSpecificTransformChanges::IsPhone() {
  constexpr float kLargestPhoneInches = 6.5F;
  constexpr float kAssumedDpi = 72;
  const float dpi = runtime::Screen::Dpi();
  // The diagonal in inches: 1080 by 1920 pixels make about 2203, which at 400 dpi is 5.5, a phone.
  // With an unknown dpi, 72 gives 30.6, not a phone.
  return glm::length(runtime::Screen::Size()) / (dpi > 0 ? dpi : kAssumedDpi) <= kLargestPhoneInches;
}

void PhoneSpecificTransformChanges::Awake() {
  if (!IsPhone()) return;
  if (runtime::RectTransform* rect = runtime::RectTransform::Of(sceneObject())) {
    rect->SetAnchoredPosition(Vector2(position));
  } else {
    transform().SetPosition(position);
  }
  transform().SetLocalScale(Vector3(scale));
}

void ScrollFaders::OnValueChanged(Vector2 position) {
  const auto alphaAt = [this](float distance) {
    // With a threshold of 0.1 and a base of 1, a distance of 0.05 gives an alpha of 0.5.
    return distance < threshold ? distance / threshold * baseAlpha : baseAlpha;
  };
  SetAlpha(*minImage, alphaAt(position.x));
  SetAlpha(*maxImage, alphaAt(1 - position.x));
}

void ScrollFaders::TransitionOut() { StartRoutine(fadeOut()); }

Routine ScrollFaders::fadeOut() {
  constexpr float kSeconds = 0.5F;
  // Fades from the present alphas. `OnValueChanged` would overwrite them meanwhile, so scrolling
  // should have ended.
  const float minAlpha = minImage->GetColor().a;
  const float maxAlpha = maxImage->GetColor().a;
  for (float elapsed = 0; elapsed < kSeconds;) {
    co_yield NextFrame();
    elapsed += Time::DeltaTime();
    const float left = 1 - glm::smoothstep(0.0F, kSeconds, elapsed);
    SetAlpha(*minImage, minAlpha * left);
    SetAlpha(*maxImage, maxAlpha * left);
  }
}

}  // namespace companions
