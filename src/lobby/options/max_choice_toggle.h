#pragma once

#include "runtime/ui/widgets/toggle.h"
#include "runtime/vocabulary.h"

namespace boardgames {

/// A toggle of which only so many can be on. All of them share one count, which starts afresh whenever one is
/// enabled: so enable a group together, and set its states afterwards.
class MaxChoiceToggle : public runtime::Toggle {
 public:
  /// What the `ChoiceOverride` on its object answers, or else `defaultValue`.
  int GetOptionId(int defaultValue) const;

  void Press() override;
  /// Unlike the plain toggle's, which it hides, this keeps to the limit and the count.
  void SetIsOnWithoutNotify(bool value);

  int MaxChoiceAmount = 2;

 private:
  void OnEnable() override;
  /// False, with the count unchanged, when no further toggle may go on.
  bool countFlip() const;
};

/// Makes the choice toggle on its object stand for another option than its position says.
class ChoiceOverride : public Component {
 public:
  virtual int GetOptionId(int defaultValue) const;

  /// Negative for none.
  int overrideOptionId = -1;
};

/// Stands for the option of its primary choice while that is off.
class SecondaryChoiceOverride : public ChoiceOverride {
 public:
  int GetOptionId(int defaultValue) const override;

  Ref<MaxChoiceToggle> primaryChoice;
};

}  // namespace boardgames
