/*
 * Builds the stock prompts and holds their rules for what counts as an answer. One helper turns
 * message and title into a data composition, which is handed out through PromptData, while the
 * text prompts keep their texts as plain fields. A text answer has to pass IsTextValid before the
 * base class gets it; dismissing goes another way and is not tested.
 */
#include "shell/prompts/standard_prompts.h"

#include <algorithm>

#include "data/composition/lookups.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::ui::prompt::prompts {
namespace {

// The message becomes the description and the title the name. A missing text adds no entry, and
// with neither the result is still a composition, not null.
std::shared_ptr<DataComposition> describe(const PromptText& message, const PromptText& title) {
  auto composition = DataComposition::Create();
  if (message) {
    composition->Emplace<data::composition::BasicDescription>(message->DisplayText());
  }
  if (title) {
    composition->Emplace<data::composition::BasicName>(title->DisplayText());
  }
  return composition;
}

}  // namespace

ConfirmOrDenyPrompt::ConfirmOrDenyPrompt(const LocalizedString& message)
    : promptData(describe(message, {})) {}

// Adding the same flavour twice keeps one tag. The prompt must already be owned by a shared_ptr,
// or shared_from_this throws.
std::shared_ptr<ConfirmOrDenyPrompt> ConfirmOrDenyPrompt::WithFlavor(std::string flavor) {
  if (std::ranges::find(tags, flavor) == tags.end()) {
    tags.push_back(std::move(flavor));
  }
  return shared_from_this();
}

const std::vector<bool>& ConfirmOrDenyPrompt::ValidChoices() const {
  static const std::vector<bool> choices{false, true};
  return choices;
}

TextPrompt::TextPrompt(PromptText message, PromptText submitLabel, PromptText placeholderInput,
                       PromptText title, Validation textValidateFunc, std::optional<std::string> initialInput)
    : Message(std::move(message)),
      SubmitLabel(std::move(submitLabel)),
      PlaceholderInput(std::move(placeholderInput)),
      InitialInput(std::move(initialInput)),
      Title(std::move(title)),
      TextValidateFunc(std::move(textValidateFunc)) {}

bool TextPrompt::IsTextValid(const std::optional<std::string>& text) const {
  // A missing text is refused before the function is asked. A given function replaces the test for
  // emptiness: one that returns true for everything accepts "" too, which is refused when there is
  // no function.
  if (!text) return false;
  return TextValidateFunc ? TextValidateFunc(*text) : !text->empty();
}

void TextPrompt::resolve(std::optional<std::string> text) {
  // The test comes before the base call, so a refused text never reaches it and the prompt is not
  // resolved by it.
  if (!IsTextValid(text)) {
    throw runtime::InvalidOperationException("Text '" + text.value_or("") +
                                             "' failed validation! Cannot resolve " + ToString());
  }
  ResolvablePrompt::resolve(std::move(text));
}

// The localized initial text is turned into a plain string once, here; without one, InitialInput
// stays unset.
DismissableTextPrompt::DismissableTextPrompt(PromptText message, PromptText cancelLabel,
                                             PromptText submitLabel, PromptText placeholderInput,
                                             PromptText title, Validation textValidateFunc,
                                             const PromptText& initialInput)
    : TextPrompt(std::move(message), std::move(submitLabel), std::move(placeholderInput), std::move(title),
                 std::move(textValidateFunc),
                 initialInput ? std::optional(initialInput->DisplayText()) : std::nullopt),
      CancelLabel(std::move(cancelLabel)) {}

// The data is built from the members, since the parameters have been moved from by then.
Spinner::Spinner(PromptText shownMessage, PromptText shownTitle)
    : ShownMessage(std::move(shownMessage)),
      ShownTitle(std::move(shownTitle)),
      promptData(describe(ShownMessage, ShownTitle)) {}

bool Spinner::YieldsTo(const IPrompt& otherPrompt) const {
  // The cast also matches derived classes, so plain and flavoured spinners yield to one another.
  return dynamic_cast<const Spinner*>(&otherPrompt) != nullptr;
}

FlavoredSpinner::FlavoredSpinner(Flavors flavors, PromptText shownMessage, PromptText shownTitle)
    : Spinner(std::move(shownMessage), std::move(shownTitle)), tags(std::move(flavors)) {}

FlavoredSpinner::FlavoredSpinner(std::string flavor, PromptText shownMessage, PromptText shownTitle)
    : FlavoredSpinner(Flavors{std::move(flavor)}, std::move(shownMessage), std::move(shownTitle)) {}

}  // namespace hfi::core::ui::prompt::prompts

namespace hfi::core::ui::match::prompt::prompts {

namespace standard = ui::prompt::prompts;

FlavoredDismissablePrompt::FlavoredDismissablePrompt(std::shared_ptr<DataComposition> data,
                                                     Flavors additionalTags)
    : promptData(std::move(data)), tags(std::move(additionalTags)) {}

FlavoredDismissablePrompt::FlavoredDismissablePrompt(std::shared_ptr<DataComposition> data,
                                                     std::string flavor)
    : FlavoredDismissablePrompt(std::move(data), Flavors{std::move(flavor)}) {}

// An empty list is kept and gives no tags; the default tag replaces just a missing list.
FlavoredDismissablePrompt::FlavoredDismissablePrompt(const PromptText& text, const PromptText& title,
                                                     std::optional<Flavors> additionalTags)
    : promptData(standard::describe(text, title)),
      tags(std::move(additionalTags).value_or(Flavors{standard::PromptFlavors::GenericPrompt})) {}

}  // namespace hfi::core::ui::match::prompt::prompts
