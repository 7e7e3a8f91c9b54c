/*
 * Puts a question with a row of answer buttons and waits for the choice. `ask` prepares the
 * buttons, `Show` clears the last result, and `WaitUntilResolved` then polls for a new one.
 */
#include "shell/dialogs/multi_result_dialog.h"

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"

namespace qiv::src::menus {

Routine MultiResultDialogBase::Show() {
  wasCanceled = false;
  clearResult();
  co_yield DialogRenderer::Show();
}

Routine MultiResultDialogBase::WaitUntilResolved() {
  co_yield StepThrough(waitForAnswer([this] { return isDialogResolved(); }));
  if (!isDialogResolved()) {
    wasCanceled = true;
  }
}

void MultiResultDialogBase::Event_Cancel() {
  wasCanceled = true;
  GoBack();
}

void MultiResultDialogBase::ask(std::string text, const std::vector<std::string>& labels,
                                const std::function<void(std::size_t index)>& onChosen) {
  std::vector<Ref<SceneObject>> buttons = buttonParent->Children();
  // Checked before anything changes. With two templates and no buttons yet, three answers throw.
  if (labels.size() > std::max(buttons.size(), actionButtonPrefabs.size())) {
    throw OutOfRangeException(TypeOf(*this).ShortName() + " has too few buttons for these answers.");
  }
  while (buttons.size() < labels.size()) {
    // The next free place picks its own template, and buttons made for earlier questions are used
    // again.
    buttons.emplace_back(Instantiate(*actionButtonPrefabs[buttons.size()], buttonParent));
  }

  message->SetText(std::move(text));
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    SceneObject& object = *buttons[index];
    Event<>& onClick = object.GetComponentInChildren<runtime::Button>(Inactive::Include)->onClick;
    // Otherwise a click would also give the answer of the last question. Surplus buttons lose
    // their listener too and are switched off.
    onClick.RemoveListeners(this);
    object.SetActive(index < labels.size());
    if (index < labels.size()) {
      onClick.AddListener(this, [onChosen, index] { onChosen(index); });
      object.GetComponentInChildren<runtime::Label>(Inactive::Include)->SetText(labels[index]);
    }
  }
}

}  // namespace qiv::src::menus
