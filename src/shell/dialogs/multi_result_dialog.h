#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

/// The part of `MultiResultDialog` that does not depend on the type of its answers.
class MultiResultDialogBase : public DialogRenderer, public IInterstitial {
 public:
  Routine Show() override;
  /// Does not show the dialog. Being closed without an answer counts as being canceled.
  Routine WaitUntilResolved();
  void Event_Cancel();

  Ref<runtime::Label> message;
  /// One template for each place in the row of answers, which limits their number.
  std::vector<Ref<SceneObject>> actionButtonPrefabs;
  /// Holds nothing but the answer buttons.
  Ref<SceneObject> buttonParent;
  bool wasCanceled = false;

 protected:
  virtual void clearResult() = 0;
  virtual bool isDialogResolved() const = 0;

  /// Shows exactly these buttons, in place of those of the last question.
  void ask(std::string text, const std::vector<std::string>& labels,
           const std::function<void(std::size_t index)>& onChosen);
};

/// A question with any number of answers.
template <class T>
class MultiResultDialog : public MultiResultDialogBase {
 public:
  struct ResultMapping {
    std::string LabelText;
    T Result;
  };

  /// Takes finished texts, not keys. Throws for more answers than the dialog has buttons for.
  MultiResultDialog& WithMessage(std::string text, const std::vector<ResultMapping>& mappings) {
    std::vector<std::string> labels;
    for (const ResultMapping& mapping : mappings) {
      labels.push_back(mapping.LabelText);
    }
    ask(std::move(text), labels, [this, mappings](std::size_t index) { setResult(mappings[index].Result); });
    return *this;
  }

  T Result{};

 protected:
  void setResult(T result) {
    GoBack();
    Result = std::move(result);
  }
};

/// Its answers are zero or more; -1 stands for none.
class MultiResultDialogInt : public MultiResultDialog<int> {
 public:
  static constexpr int kNoResult = -1;

  MultiResultDialogInt() { Result = kNoResult; }

 protected:
  void clearResult() override { Result = kNoResult; }
  bool isDialogResolved() const override { return wasCanceled || Result >= 0; }
};

class ContinueOrRestartDialog : public MultiResultDialogInt {};

}  // namespace qiv::src::menus
