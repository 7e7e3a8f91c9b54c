/*
 * Keeps a control's graphics in step with its state. `Watch` binds the control's state event to
 * `refresh`, and the setters, palette changes and changes among siblings end there too; `refresh`
 * works out whether the control is fixed or chosen, then recolours the layers and dims the whole.
 * Layers may be added before `Watch`, since `refresh` returns until there is a control, and
 * `Watch` then paints what has gathered. Clicks and submits read the control for their sound, so
 * they need `Watch` first.
 */
#include "theme/parts/control_look.h"

#include <algorithm>

#include "runtime/audio/audio_controller.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/toggle.h"

namespace theme {
namespace {

using runtime::VisualState;

constexpr float kHoverLight = 0.08F;
constexpr float kHoverLightOnBright = 0.24F;
constexpr float kPressedShade = 0.25F;
constexpr float kPressedLightOnClear = 0.14F;
constexpr float kDisabledOpacity = 0.42F;
constexpr float kRingWidth = 2;
constexpr float kRingReach = 4;

/// `over`, at the given opacity, on top of `under`.
Color Overlaid(Color under, Color over, float opacity) {
  // Over a clear fill at 0.14, alpha is 0.14 and the weight 1, so the result is purely `over`.
  // Over an opaque one at 0.25, alpha is 1 and the weight 0.25. The opacity must be above 0, or
  // two clear colours would divide by zero.
  const float alpha = opacity + under.a * (1 - opacity);
  return runtime::Lerp(under, over, opacity / alpha).WithAlpha(alpha);
}

Color Reacting(Color fill, VisualState state, const Palette& palette) {
  const bool isSolid = fill.a > 0.5F;
  if (state == VisualState::Pressed) {
    return isSolid ? Overlaid(fill, palette.ground, kPressedShade)
                   : Overlaid(fill, palette.text, kPressedLightOnClear);
  }
  if (state == VisualState::Hover) {
    // A fill such as (0.9, 0.7, 0.3) counts as bright by its largest channel and takes the
    // stronger overlay.
    const bool isBright = isSolid && std::max({fill.r, fill.g, fill.b}) > 0.6F;
    return Overlaid(fill, palette.text, isBright ? kHoverLightOnBright : kHoverLight);
  }
  return fill;
}

}  // namespace

void ControlLook::Watch(runtime::Selectable& selectable) {
  control = selectable;
  selectable.onStateChanged.Bind(*this, &ControlLook::refresh);
  FollowPalette();
}

void ControlLook::AddSurface(runtime::Graphic& graphic, Coat plain, Coat whenChosen) {
  layers.push_back({graphic, plain, whenChosen, true});
  refresh();
}

void ControlLook::AddInk(runtime::Graphic& graphic, Shade plain, Shade whenChosen) {
  layers.push_back({graphic, {plain}, {whenChosen}, false});
  refresh();
}

void ControlLook::AddLikeFirstInk(runtime::Graphic& graphic) {
  // `AddInk` takes its shades by value, so they are copied out of the layer before its `push_back`
  // can move the vector's storage.
  const auto ink = std::ranges::find(layers, false, &Layer::isSurface);
  const bool hasInk = ink != layers.end();
  AddInk(graphic, hasInk ? ink->plain.fill : Tone::Text, hasInk ? ink->chosen.fill : Tone::Text);
}

void ControlLook::SetChosen(bool value) {
  chosen = value;
  refresh();
}

void ControlLook::SetChoice(Choice value) {
  choice = value;
  refresh();
}

void ControlLook::FollowPalette() {
  palette = &PaletteScope::Of(sceneObject());
  refresh();
}

void ControlLook::Draw(runtime::Painter& painter) {
  if (!control || !control->HasFocus() || control->State() == VisualState::Pressed ||
      choice == Choice::WhileFocused) {
    return;
  }
  // A negative inset grows the rectangle: a control of 100 by 40 gets a ring of 108 by 48. The
  // radius grows by the same 4, which keeps the corners concentric.
  const Rect ring = runtime::RectOffset::All(-kRingReach).Shrink(rectTransform().LocalRect());
  painter.Box(painter.Snap(ring), {.color = palette->text.WithAlpha(0),
                                   .cornerRadius = cornerRadius + kRingReach,
                                   .borderWidth = kRingWidth,
                                   .borderColor = palette->text});
}

void ControlLook::OnPointerClick(runtime::PointerEventData& event) {
  if (event.IsLeftButton()) playSound();
}

void ControlLook::OnSubmit(runtime::BaseEventData& /*event*/) { playSound(); }

void ControlLook::OnEnable() {
  // A re-enabled control may sit under another palette, and its return can end a sibling's
  // standing alone.
  Graphic::OnEnable();
  FollowPalette();
  refreshSiblings();
}

void ControlLook::OnDisable() {
  Graphic::OnDisable();
  refreshSiblings();
}

bool ControlLook::Fixed() const {
  return control && choice == Choice::WhileDisabled && !control->Interactable() && standsAlone();
}

bool ControlLook::looksChosen() const {
  switch (choice) {
    case Choice::WhileOn:
      // `WhileOn` requires the watched control to be a `Toggle`; the cast is not checked.
      return chosen || control.As<runtime::Toggle>()->IsOn();
    case Choice::WhileFocused:
      return chosen || control->HasFocus();
    case Choice::WhileDisabled:
      return chosen || !control->Interactable();
    case Choice::None:
      break;
  }
  return chosen;
}

bool ControlLook::standsAlone() const {
  const Ref<SceneObject> parent = sceneObject().Parent();
  if (!parent) return true;
  for (int index = 0; index < parent->ChildCount(); ++index) {
    const SceneObject& sibling = parent->Child(index);
    // Inactive and doomed siblings do not count, so the last one left of several choices turns
    // into a fixed value.
    if (&sibling == &sceneObject() || !sibling.ActiveSelf() || sibling.IsDoomed()) continue;
    const Ref<ControlLook> look = sibling.GetComponent<ControlLook>();
    if (look && look->choice == Choice::WhileDisabled) return false;
  }
  return true;
}

void ControlLook::refreshSiblings() const {
  if (choice != Choice::WhileDisabled) return;
  const Ref<SceneObject> parent = sceneObject().Parent();
  if (!parent) return;
  for (int index = 0; index < parent->ChildCount(); ++index) {
    SceneObject& sibling = parent->Child(index);
    if (&sibling == &sceneObject()) continue;
    if (const Ref<ControlLook> look = sibling.GetComponent<ControlLook>(); look && look->choice == choice) {
      // Calls `refresh` and not `refreshSiblings`, so siblings do not set each other off in turn.
      look->refresh();
    }
  }
}

void ControlLook::refresh() {
  if (!control) return;

  const bool isFixed = Fixed();
  const bool isChosen = looksChosen() && !isFixed;
  static constexpr Coat kBare;
  for (const Layer& layer : layers) {
    if (!layer.graphic) continue;
    // Fixed wins over chosen: surfaces go bare and ink keeps its plain shade.
    const Coat& coat = isFixed && layer.isSurface ? kBare : isChosen ? layer.chosen : layer.plain;
    const Color fill = coat.fill.In(*palette);
    layer.graphic->SetColor(layer.isSurface ? Reacting(fill, control->State(), *palette) : fill);
    if (const Ref<runtime::Image> image = layer.graphic.As<runtime::Image>()) {
      image->SetBorder(coat.outline == kClear ? 0 : std::max(image->BorderWidth(), 1.0F),
                       coat.outline.In(*palette));
    }
  }
  // A choice that is disabled because it is the chosen one, or is fixed, stays at full opacity.
  dim(dimsWhileDisabled && control->State() == VisualState::Disabled &&
      !(choice == Choice::WhileDisabled && (isChosen || isFixed)));
  // Focus may change without changing any layer's colour, yet the ring in `Draw` depends on it.
  runtime::InvalidatePicture();
}

void ControlLook::dim(bool wanted) {
  // Alpha is written only when dimming flips, so repeated refreshes leave the group alone.
  if (std::exchange(isDimmed, wanted) != wanted) {
    GetComponent<runtime::CanvasGroup>()->SetAlpha(wanted ? kDisabledOpacity : 1);
  }
}

void ControlLook::playSound() const {
  runtime::AudioController* audio = runtime::AudioController::Current();
  if (audio != nullptr && control->IsUsable() && audio->HasItem(sound)) {
    audio->Play(sound);
  }
}

}  // namespace theme
