/*
 * Joins a frame to an input context and a back key, so that a screen handles keys and pads by
 * itself. The constructor wires the "Cancel" action to the key; the static makers then add what a
 * dialog, a prompt or a permanent screen needs in order to show. A `ScreenBody` holds only
 * pointers to the two components, so its copies work on the same screen.
 */
#include "shell/screens/kit.h"

#include "data/subscriptions/subscription_provider.h"
#include "input/context/context_creators.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/canvas.h"
#include "shell/prompts/prompt_animation.h"
#include "shell/screens/tooltip.h"

namespace shell {

ScreenBody::ScreenBody(SceneObject& parent, std::string name, const theme::FrameStyle& style)
    : Frame(parent, std::move(name), style),
      context(&Root().Add<hfi::core::input::context::CreateMultiHeirarchyInputContext>()),
      backKey(&Root().Add<BackKey>()) {
  // The context is told which hierarchies it reaches, and the frame's own has to be among them.
  AlsoReach(Root());
  context->inputActions.emplace_back("Cancel").Action->Bind(*backKey, &BackKey::Press);
}

ScreenBody ScreenBody::ForDialog(DialogRenderer& dialog, const theme::FrameStyle& style) {
  dialog.sceneObject().SetTag(Finder::TAG);
  const ScreenBody body(dialog.sceneObject(), "Frame", style);
  body.Root().Hidden();
  dialog.animator = body.Animator();

  if (const auto canvas = dialog.GetComponentInParent<runtime::Canvas>()) {
    // A dialog takes keys at the height at which it is drawn: on a canvas of order 40, its layer
    // is 40.
    body.context->layer = canvas->SortingOrder();
  }
  // The home dialog gets no handler. Unless it is given one or a button, `BackKey::Press` returns
  // without marking the key as handled.
  if (!dynamic_cast<DefaultDialogRenderer*>(&dialog)) {
    body.OnBackKey(dialog, &DialogRenderer::ReactToBackKey);
  }
  return body;
}

ScreenBody ScreenBody::ForPrompt(SceneObject& parent, std::string name, const theme::FrameStyle& style) {
  using hfi::core::animation::BoolBlockingAnimation;
  const ScreenBody body(parent, std::move(name), style);
  auto& blocking = body.Root().Add<BoolBlockingAnimation>();
  // A prompt takes keys and clicks as soon as it shows, and leaves only once it has faded out.
  body.Transition().onAppearing.Bind(blocking, &BoolBlockingAnimation::UnblockAnimation);
  body.Transition().onSettled.Bind(blocking, &BoolBlockingAnimation::UnblockAnimation);
  body.Root().Add<hfi::core::ui::prompt::behaviours::VisibilityPromptAnimator>().blockingAnimation = blocking;
  return body;
}

ScreenBody ScreenBody::Shown(SceneObject& parent, std::string name, const theme::FrameStyle& style,
                             int layer) {
  const ScreenBody body(parent, std::move(name), style);
  body.context->layer = layer;
  body.Animator().SetBool("Visible", true);
  return body;
}

theme::ButtonWidget ScreenBody::BackButton() const { return withBackKey(Frame::BackButton()); }

theme::ButtonWidget ScreenBody::BackButton(const theme::Words& words) const {
  return withBackKey(Frame::BackButton(words));
}

theme::ButtonWidget ScreenBody::withBackKey(theme::ButtonWidget button) const {
  PressedByBackKey(button);
  // A cross has no words of its own, so a tooltip says what it does.
  if (ClosesWithCross()) {
    AddTooltip(button, "generic.close");
  }
  return button;
}

theme::ButtonWidget ScreenBody::CancelButton(const theme::Words& words) const {
  return PressedByBackKey(Buttons().Secondary(words).Sound(runtime::Sounds::kBack));
}

theme::ButtonWidget ScreenBody::PressedByBackKey(theme::ButtonWidget button) const {
  // The last button given wins, and it takes precedence over an `onBack` handler such as the one
  // `ForDialog` binds.
  backKey->button = button;
  return button;
}

void ScreenBody::StartAt(const Ref<runtime::Selectable>& control) const {
  // The order of the calls counts, as each control is added behind those named earlier.
  context->initialSelectionPriority.push_back(control);
}

void ScreenBody::AlsoReach(SceneObject& controls) const {
  context->hierarchyParents.emplace_back(controls.transform());
}

void ScreenBody::TakeNoInput() const { context->SetEnabled(false); }

// Adds a provider only where there is none, so a second call changes nothing.
void ScreenBody::ProvideData() const { Root().Object().GetOrAddComponent<SubscriptionProvider>(); }

}  // namespace shell
