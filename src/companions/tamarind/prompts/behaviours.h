#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/behaviours/templates.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "companions/framework/vocabulary.h"
#include "companions/tamarind/prompts/prompts.h"

namespace runtime {
class Animator;
class Button;
class InputField;
class Label;
class Selectable;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace tamarind {

class TMDScreenController;
using companions::ChildTemplateInstantiator;

/// Answers its prompt with the number that the pressed control passes.
template <class PromptClass>
class TMDChoiceBehaviour : public PromptBehaviour<PromptClass> {
 public:
  void Event_Choose(int result) {
    if (const auto shown = this->Prompt(); shown && !shown->Resolved()) shown->Resolve(result);
  }
};

/// A row of a list: the data that it shows, and what pressing it does.
class TMDListRow : public Component {
 public:
  void Event_Press() {
    if (onPress) onPress(data);
  }

  std::shared_ptr<DataComposition> data;
  std::function<void(std::shared_ptr<DataComposition>)> onPress;
  Ref<runtime::Animator> animator;
};

/// Fills a list with one row per composition, and gives the rows in order. Down from the rows leads on to
/// `below` where nothing lies under them, as to a screen's button at the bottom right.
std::vector<Ref<runtime::Selectable>> FillList(
    ChildTemplateInstantiator& list, const Compositions& entries,
    const std::function<void(std::shared_ptr<DataComposition>)>& onPress,
    const Ref<runtime::Button>& below = {});

// For the behaviours' own files.

using companions::ShowKey, companions::ShowLiteral, companions::ShowText;
/// Leaves a missing label alone.
void SetNumber(const Ref<runtime::Label>& label, int value);
/// Shows a notice in the curtain scope, unless the last one is still up.
void ShowError(RoutineHandle& handle, Component& owner, const std::string& messageKey,
               const std::string& titleKey);
/// The name that a row's data holds, or nothing.
std::string NameOf(const std::shared_ptr<DataComposition>& data);

}  // namespace tamarind
