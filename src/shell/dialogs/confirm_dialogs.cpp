/*
 * Fills in notices and two-way questions, shows them and waits for the answer. A notice writes its
 * labels at once in `WithMessage`, while a question stores keys that `Show` applies. The
 * `ShowUntil` routines clear the last answer, show the dialog and poll until a button handler has
 * stored a new one or the dialog is closed.
 */
#include "shell/dialogs/confirm_dialogs.h"

#include "foundation/text/l.h"
#include "runtime/ui/label.h"

namespace qiv::src::menus {
namespace {

void setIfPresent(const Ref<runtime::Label>& label, std::string text) {
  if (!label) return;
  label->SetText(std::move(text));
}

/// Shows or hides what holds the label: its button, or the row of a title.
void showIfPresent(const Ref<runtime::Label>& label, bool shown) {
  if (label && label->sceneObject().Parent()) label->sceneObject().Parent()->SetActive(shown);
}

}  // namespace

ConfirmDialog& ConfirmDialog::WithMessage(std::string text, const Text& titleLabel, const Text& buttonLabel) {
  message->SetText(std::move(text));
  setIfPresent(title, titleLabel ? *titleLabel : L::LT(defaultTitleKey));
  setIfPresent(button, buttonLabel ? *buttonLabel : L::LT(defaultButtonKey));
  return *this;
}

Routine ConfirmDialog::ShowUntilOk() {
  // A `true` left from the last showing would end the wait below at once.
  confirmed = false;
  co_yield Show();
  co_yield StepThrough(waitForAnswer([this] { return confirmed; }));
}

void ConfirmDialog::Ok() {
  confirmed = true;
  ContinueOrHide(false);
}

ConfirmOrCancelDialogBase& ConfirmOrCancelDialogBase::WithMessage(std::string messageKey, Key confirmKey,
                                                                  Key cancelKey) {
  messageLocKey = std::move(messageKey);
  confirmLocKey = std::move(confirmKey);
  cancelLocKey = std::move(cancelKey);
  // A reused dialog would otherwise keep the title and danger button of its last question.
  titleLocKey.reset();
  return *this;
}

ConfirmOrCancelDialogBase& ConfirmOrCancelDialogBase::CannotBeUndone(std::string titleKey) {
  titleLocKey = std::move(titleKey);
  return *this;
}

Routine ConfirmOrCancelDialogBase::Show() {
  Result.reset();
  setIfPresent(message, L::LocalizeIfNeeded(messageLocKey));
  // Without both of these labels it falls back to the ordinary look, so that the confirm button
  // stays in place.
  const bool irreversible = titleLocKey.has_value() && title && dangerButtonLabel;
  const Ref<runtime::Label> confirmLabel = irreversible ? dangerButtonLabel : confirmButtonLabel;
  styleMessage(irreversible);
  showIfPresent(title, irreversible);
  showIfPresent(dangerButtonLabel, irreversible);
  showIfPresent(confirmButtonLabel, !irreversible);
  if (irreversible) title->SetText(L::LocalizeIfNeeded(*titleLocKey));
  setIfPresent(confirmLabel, L::LocalizeIfNeeded(confirmLocKey.value_or(DefaultConfirmKey)));
  setIfPresent(cancelButtonLabel, L::LocalizeIfNeeded(cancelLocKey.value_or(DefaultCancelKey)));
  co_yield DialogRenderer::Show();
}

void ConfirmOrCancelDialogBase::styleMessage(bool underTitle) {
  if (!message || !titledMessageStyle) return;
  // Read once, before the first `SetStyle`: later the label may already carry the titled style.
  if (!ordinaryMessageStyle) ordinaryMessageStyle = message->Style();
  message->SetStyle(underTitle ? *titledMessageStyle : *ordinaryMessageStyle);
}

Routine ConfirmOrCancelDialogBase::ShowUntilResolved() {
  co_yield Show();
  co_yield StepThrough(waitForAnswer([this] { return Result.has_value(); }));
}

void ConfirmOrCancelDialogBase::Event_Show() {
  sceneObject().SetActive(true);
  StartRoutine(Show());
}

// A dialog that follows gets this one as its way back, but `GoBack` passes over it as an
// interstitial and lands on the dialog before the question.
void ConfirmOrCancelDialogBase::answer(bool isConfirmed) {
  Result = isConfirmed;
  ContinueOrHide(true);
}

}  // namespace qiv::src::menus
