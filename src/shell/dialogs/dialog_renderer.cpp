/*
 * Runs the life of a dialog: showing, hiding, moving on to another and going back. `Show` and
 * `HideAndWait` drive the animator and the view model, and `Visible` reads that model, so it stays
 * true until the hide animation is over. `Goto`, `GoBack` and `ContinueOrHide` share
 * `transitionTo`, which hides one dialog before it shows the next. `returnTo` holds the way back
 * and `continueTo` the way on, which each transition clears.
 */
#include "shell/dialogs/dialog_renderer.h"

#include "foundation/commands/decorators.h"
#include "input/context/with_blocking_input_context.h"
#include "runtime/animation/animator.h"
#include "shell/dialogs/dialog_services.h"

namespace qiv::src::menus {
namespace {

// Interstitials may lead back to each other in a ring. After 100 steps `skipInterstitials` gives
// up and leaves no way back.
constexpr int kMostInterstitialsSkipped = 100;

struct TopDialog {
  Ref<DialogRenderer> dialog;
};

}  // namespace

void DialogRendererViewModel::change(bool& flag, bool value) {
  // Observers hear only of real changes: setting true over true marks nothing.
  if (std::exchange(flag, value) != value) {
    MarkDirty();
  }
}

Ref<DialogRenderer> DialogRenderer::Top() { return Static<TopDialog>().dialog; }

void DialogRenderer::SetTop(Ref<DialogRenderer> dialog) { Static<TopDialog>().dialog = std::move(dialog); }

Routine DialogRenderer::Show() {
  sceneObject().SetAsLastSibling();
  // A hide that is still pending may switch the object off again.
  do {
    animator->sceneObject().SetActive(true);
    co_yield NextFrame();
  } while (!animator->sceneObject().ActiveSelf());

  GetViewModel()->SetIsShowing(true);
  animator->SetBool("Visible", true);
  SetTop(this);
  isModal = false;
  co_yield show();
}

Routine DialogRenderer::show() { co_return; }

Routine DialogRenderer::ShowOnStack() {
  const auto stack = Finder::TryFind<DialogRendererStack>();
  co_yield stack ? stack->ShowOnStack(this) : Show();
}

void DialogRenderer::Hide() {
  const auto stack = Finder::TryFind<DialogRendererStack>();
  StartRoutine(stack ? stack->HideOnStack(this) : HideAndWait());
}

Routine DialogRenderer::HideAndWait() {
  if (animator) {
    if (animator->GetBool("Visible")) {
      // Counts only the start of a hide, so a second call while the first still runs adds nothing.
      // `waitForAnswer` depends on this.
      ++timesClosed;
    }
    animator->SetBool("Visible", false);
  }

  const auto isOnScreen = [this] { return animator && animator->sceneObject().ActiveInHierarchy(); };
  if (isOnScreen()) {
    // The animator is checked again after each frame because it may be destroyed meanwhile. An
    // object that is switched off from outside ends the wait too, as it might never reach
    // "Hidden".
    while (isOnScreen() && !animator->IsInState("Hidden")) {
      co_yield NextFrame();
    }
    if (animator) {
      animator->sceneObject().SetActive(false);
    }
  }

  // Comes last, since `WaitUntilHidden` ends on it. A model that nobody has asked for is not made
  // just to be hidden.
  if (data->model) {
    data->model->SetIsShowing(false);
  }
}

Routine DialogRenderer::WaitUntilHidden() {
  while (Visible()) {
    co_yield NextFrame();
  }
}

Routine DialogRenderer::waitForAnswer(std::function<bool()> isAnswered) {
  // Compares counts rather than visibility, so a dialog that is closed and shown again between two
  // frames still ends the wait: if it starts at 3, a hide makes it 4.
  const unsigned closedBefore = timesClosed;
  while (!isAnswered() && timesClosed == closedBefore) {
    co_yield NextFrame();
  }
}

void DialogRenderer::ToggleVisibility(bool visible) { animator->SetBool("Visible", visible); }

bool DialogRenderer::Visible() const { return data->model && data->model->IsShowing(); }

bool DialogRenderer::IsShown() const { return Visible() && animator && animator->GetBool("Visible"); }

std::shared_ptr<DialogRendererViewModel> DialogRenderer::GetViewModel() {
  if (!data->model) {
    configureData();
  }
  return data->model;
}

void DialogRenderer::configureData() {
  data->model = std::make_shared<DialogRendererViewModel>();
  data->composition = DataComposition::Create(data->model);
  addDataToModel(*data->composition);
  if (const auto provider = GetComponent<boardgames::wicker::data::ManagedDataProvider>()) {
    provider->SetData(data->composition);
  }
}

void DialogRenderer::Goto(DialogRenderer& dialog, bool skipOnReturn) {
  if (&dialog == this) return;
  dialog.isModal = isModal;
  CommandUtil::Execute(transitionTo(dialog, true));
  // Has to win over the way back that `gotoInternal` records. From A to B, then from B to C with
  // the skip, C leads to A. If B has no way back, C leads to B.
  if (skipOnReturn && returnTo) {
    dialog.returnTo = returnTo;
  }
}

Routine DialogRenderer::transitionTo(DialogRenderer& dialog, bool setReturnTo) {
  return Make<hfi::core::commands::WithBlockingInputContext>(gotoInternal(dialog, setReturnTo));
}

Routine DialogRenderer::gotoInternal(Ref<DialogRenderer> dialog, bool setReturnTo) {
  continueTo = nullptr;
  if (setReturnTo) {
    dialog->returnTo = this;
  }

  // Throws before anything is hidden when the scene has no shield.
  const Ref<ClickShield> clickShield = Finder::FindOrThrow<ClickShield>();
  clickShield->DisableClicks();
  // Runs however the routine ends, so an exception cannot leave the screen blocked. The shield
  // itself may be gone by then.
  const ScopeExit enableClicks([&clickShield] {
    if (clickShield && clickShield->shield) {
      clickShield->EnableClicks();
    }
  });

  co_yield StepThrough(HideAndWait());
  if (dialog) {
    CommandUtil::Execute(dialog->Show());
  }
}

// Called on the home dialog with nowhere to return to, this leaves it open, because `Goto` ignores
// a move to itself.
void DialogRenderer::GoBack() {
  skipInterstitials();
  if (canReturn()) {
    CommandUtil::Execute(transitionTo(*returnTo, false));
  } else if (const auto home = Finder::TryFind<DefaultDialogRenderer>(); home && !isModal) {
    Goto(*home);
  } else {
    Hide();
  }
  returnTo = nullptr;
}

void DialogRenderer::skipInterstitials() {
  for (int skipped = 0; returnTo && (returnTo->isInterstitial || returnTo.As<IInterstitial>()); ++skipped) {
    returnTo = skipped < kMostInterstitialsSkipped ? returnTo->returnTo : nullptr;
  }
}

void DialogRenderer::ReactToBackKey() {
  if (canBack) {
    reactToBackKey();
  }
}

// Unlike `GoBack`, this hides a dialog that has no way back instead of leading to the home dialog.
void DialogRenderer::reactToBackKey() {
  if (canReturn()) {
    GoBack();
  } else {
    Hide();
  }
}

void DialogRenderer::push(DialogRenderer& dialog) {
  const Ref<DialogRenderer> top = Top();
  CommandUtil::Execute(dialog.Show());
  SetTop(top);
  dialog.isModal = true;
}

void DialogRenderer::ContinueOrHide(bool setReturnTo) {
  if (!continueTo) {
    Hide();
    returnTo = nullptr;
    return;
  }

  Routine transition = transitionTo(*continueTo, setReturnTo);
  if (postContinue) {
    // The action is copied and the dialog held by `Ref`, since the dialog may be destroyed before
    // or during the action.
    transition = hfi::core::commands::Then(transition, [self = Ref(this), action = postContinue] {
      action();
      if (self) {
        self->postContinue = nullptr;
      }
    });
  }
  CommandUtil::Execute(transition);
}

}  // namespace qiv::src::menus
