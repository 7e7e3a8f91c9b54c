/*
 * Limits how many toggles are on through one shared count, and lets a toggle stand for another
 * option than its position.
 */
#include "lobby/options/max_choice_toggle.h"

namespace boardgames {

namespace {

struct ChoiceCount {
  int currentChoiceAmount = 0;
};

}  // namespace

int MaxChoiceToggle::GetOptionId(int defaultValue) const {
  const auto choiceOverride = GetComponent<ChoiceOverride>();
  return choiceOverride ? choiceOverride->GetOptionId(defaultValue) : defaultValue;
}

void MaxChoiceToggle::Press() {
  // `countFlip` already changes the count, so it must come last and be followed by the flip.
  if (IsUsable() && countFlip()) {
    Toggle::Press();
  }
}

void MaxChoiceToggle::SetIsOnWithoutNotify(bool value) {
  if (value != IsOn() && countFlip()) {
    Toggle::SetIsOnWithoutNotify(value);
  }
}

void MaxChoiceToggle::OnEnable() {
  Toggle::OnEnable();
  Static<ChoiceCount>() = {};
}

bool MaxChoiceToggle::countFlip() const {
  int& count = Static<ChoiceCount>().currentChoiceAmount;
  // Only switching on can be refused: with a limit of 2 and a count of 2, a third toggle stays
  // off.
  if (!IsOn() && count >= MaxChoiceAmount) return false;
  count += IsOn() ? -1 : 1;
  return true;
}

int ChoiceOverride::GetOptionId(int defaultValue) const {
  return overrideOptionId >= 0 ? overrideOptionId : defaultValue;
}

int SecondaryChoiceOverride::GetOptionId(int defaultValue) const {
  if (primaryChoice && !primaryChoice->IsOn()) return primaryChoice->GetOptionId(defaultValue);
  return ChoiceOverride::GetOptionId(defaultValue);
}

}  // namespace boardgames
