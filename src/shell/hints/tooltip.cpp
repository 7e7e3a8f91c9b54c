/*
 * Shows a hint on a shared overlay canvas and takes it off again. `initMoz` finds the canvas once,
 * settles on a text, clones the template and hands the clone to `place`, which asks `anchorPoint`
 * where the hint belongs. `endMoz` destroys the clone, so the two calls are meant to alternate.
 */
#include "shell/hints/tooltip.h"

#include "foundation/vocabulary.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/label.h"
#include "storage/localization/text_localizers.h"

namespace ldg::moz {

using runtime::Input, runtime::RectTransform;

void OverlayUI::OnEnable() {
  mozCanvas->GetComponent<runtime::Canvas>()->SetWorldCamera(runtime::Camera::Main());
}

void LdgTooltip::initMoz(const std::optional<runtime::PointerEventData>& /*event*/) {
  if (!overlayCanvasRectT) {
    overlayCanvasRectT = Finder::FindOrThrow<OverlayUI>().TooltipCanvas();
  }
  if (!tooltipTemplate) {
    Log::Error("The tooltip of " + sceneObject().Path() + " has no template.");
    return;
  }
  // A source on the object wins over `localizationKey`. If it returns an empty text, no hint
  // appears; the key is not tried instead.
  const Ref<ILdgTooltipSource> source = GetComponent<ILdgTooltipSource>();
  const std::string text = source ? source->GetLocalizedTooltip() : localizationKey;
  if (text.empty()) return;

  tooltipInstance = Instantiate(*tooltipTemplate, overlayCanvasRectT->sceneObject());
  tooltipInstance->SetActive(true);
  place(*RectTransform::Of(*tooltipInstance));

  const auto localizer =
      tooltipInstance->GetComponentInChildren<Tessel::utils::localization::RichTextLocalizer>();
  // A source's text is already localized and goes straight to the label, whereas a bare key still
  // needs the localizer's lookup.
  if (localizer && source) {
    localizer->GetComponent<runtime::Label>()->SetText(text);
  } else if (localizer) {
    localizer->SetLocKey(text);
  }
}

void LdgTooltip::endMoz() { Destroy(std::exchange(tooltipInstance, nullptr)); }

/// In fractions of the screen.
Vector2 LdgTooltip::anchorPoint() const {
  const RectTransform* rect = RectTransform::Of(sceneObject());
  return (rect ? rect->ScreenRect().Center() : Input::MousePosition()) / runtime::Screen::Size();
}

void LdgTooltip::place(RectTransform& tooltip) const {
  constexpr float kFingerClearance = 0.1F;
  Vector2 point = anchorPoint();
  // The sides are chosen before the touch offset, so that shift cannot flip them. A touch at (0.8,
  // 0.5) moves to x = 0.7 with pivot (1, 0): the hint's right edge sits there and it extends left
  // and up.
  const bool opensLeft = point.x > 0.5F;
  const bool opensDown = point.y > 0.75F;
  if (Input::TouchCount() > 0) {
    point.x += opensLeft ? -kFingerClearance : kFingerClearance;
  }
  // With both anchors in one corner, the position counts from that corner, and the fraction times
  // the canvas size is the offset: 0.7 of 1000 units is 700.
  tooltip.SetAnchors({0, 0}, {0, 0});
  tooltip.SetPivot({opensLeft ? 1 : 0, opensDown ? 1 : 0});
  tooltip.SetAnchoredPosition(point * overlayCanvasRectT->Size());
}

}  // namespace ldg::moz
