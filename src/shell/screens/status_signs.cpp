/*
 * Builds the four signs that lie over the whole app: two spinners, the disk chip and the
 * connectivity notice. `AddSign` gives each a holder with an animator and a hidden content box,
 * and the builders fill that box. The components on the tagged object keep the animators, so a
 * sign is shown or hidden by setting "Visible" and not by touching its boxes.
 */
#include "shell/screens/status_signs.h"

#include "input/context/context_creators.h"
#include "runtime/ui/ui_clips.h"
#include "shell/screen/safe_area.h"
#include "shell/screens/orders.h"
#include "shell/status/spinner.h"
#include "shell/status/status_icons.h"

namespace shell {

using namespace theme;
using hfi::core::input::context::CreateHeirarchicalInputContext;

namespace {

// Lets 45% of what lies behind show through, so a white screen dims to a mid grey.
constexpr Color kScrim = Color::Black().WithAlpha(0.55F);

/// The holder, whose animator fades the content in while "Visible" is set, and the content.
struct Sign {
  runtime::Animator& animator;
  Box content;
};

// The animator sits on the holder because the content is what gets hidden.
Sign AddSign(Box parent, std::string name) {
  using namespace runtime::clips;
  const Box holder = parent.Stack().Named(std::move(name));
  const Box content = holder.Stack().Named("Content").Hidden();
  // The signs must still fade while the game's time is paused.
  holder.Animated().usesUnscaledTime = true;
  // Hiding waits until the fade-out is over; done at once, it would cut the fade off.
  runtime::Animate(holder).Visibility(
      "Visible", {Show(content), Fade(content, 1).Over(kShowSeconds)},
      {Fade(content, 0).Over(kHideSeconds), Hide(content).After(kHideSeconds)});
  return {holder.Animated(), content};
}

/// A row on a small floating panel, clear of notches.
Box AddChip(Box content, Anchor place) {
  const Box area = content.Row().Pad(kGap).Align(place);
  area.Add<SafeAreaTransform>();
  const Box chip =
      area.Row(12).Pad(20, 12).Backed(Tone::Raised).Outlined(Tone::Line).Rounded(kRound).Shadowed();
  // Presses pass through the panel to what lies beneath it. The graphic must exist by now, so the
  // backing is set first.
  chip.Object().GetComponent<runtime::Graphic>()->SetRaycastTarget(false);
  return chip;
}

runtime::Animator& AddBlockingSpinner(Box parent) {
  const auto [animator, content] = AddSign(parent, "Blocking Spinner");
  // On the content, the input context comes and goes with the spinner itself.
  content.Backed(kScrim).Add<CreateHeirarchicalInputContext>().layer = Orders::kSpinners;
  const Box card = content.Column().Centered().Card().Centered().Pad(40, 32).Shadowed();
  card.Spinner(56);
  card.Text("status.working").Tinted(Tone::Muted);
  return animator;
}

runtime::Animator& AddNonBlockingSpinner(Box parent) {
  const auto [animator, content] = AddSign(parent, "Spinner");
  // The even padding replaces the chip's wider one: a spinner of 24 with 12 on each side makes a
  // square of 48.
  AddChip(content, Anchor::UpperLeft).Pad(12).Spinner(24);
  return animator;
}

// Placed in the corner opposite the small spinner, since both can show at once.
runtime::Animator& AddDiskSign(Box parent) {
  const auto [animator, content] = AddSign(parent, "Disk Access");
  const Box chip = AddChip(content, Anchor::UpperRight);
  chip.Icon("save").Tinted(Tone::Accent);
  chip.Text("status.saving");
  return animator;
}

void AddConnectivitySign(Box parent, qiv::src::menus::ConnectivityIcon& icon) {
  const auto [animator, content] = AddSign(parent, "Connectivity");
  const Box chip = AddChip(content.Backed(kScrim), Anchor::MiddleCenter);
  chip.Icon("wifi_off").Tinted(Tone::Bad);
  chip.Text("status.reconnecting");
  chip.Spinner(24);
  icon.Animator = animator;
  // This context sits on the holder, which is not hidden with the content. It therefore starts
  // disabled, or it would hold the spinners' input layer while no sign shows.
  icon.GamepadInputBlocker = animator.sceneObject().AddComponent<CreateHeirarchicalInputContext>();
  icon.GamepadInputBlocker->layer = Orders::kSpinners;
  icon.GamepadInputBlocker->SetEnabled(false);
}

}  // namespace

SceneObject& BuildStatusSigns(Box canvas) {
  using namespace qiv::src::menus;
  const Box signs = canvas.Stack().Named("Status Signs");
  signs.Object().SetTag(Finder::TAG);
  auto& spinner = signs.Add<QivSpinner>();
  spinner.Animator = AddBlockingSpinner(signs);
  spinner.NonBlockingAnimator = AddNonBlockingSpinner(signs);
  AddConnectivitySign(signs, signs.Add<ConnectivityIcon>());
  signs.Add<DiskAccessIcon>().Animator = AddDiskSign(signs);
  return signs;
}

}  // namespace shell
