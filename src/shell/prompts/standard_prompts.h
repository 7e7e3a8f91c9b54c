/*
 * Defines the stock prompts: a yes-or-no question, a text entry that can be dismissed, a spinner
 * and a notice. They hold their own texts or data and end by being marked resolved, with an answer
 * or, after Dismiss or Stop, without one. Code that shows a prompt can read it through the small
 * interfaces that its class takes on, such as IPromptWithData for the content and IPrefabPrompt
 * for the tags.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/composition/data_composition.h"
#include "foundation/text/localized_string.h"
#include "shell/prompts/prompt.h"

namespace hfi::core::ui::prompt::prompts {

using Tessel::utils::localization::LocalizedString;
/// A text that a prompt can do without.
using PromptText = std::optional<LocalizedString>;

/// A question with the answers yes and no.
class ConfirmOrDenyPrompt : public ResolvablePrompt<bool>,
                            public IChoicePrompt<bool>,
                            public virtual IPromptWithData,
                            public virtual IPrefabPrompt,
                            public std::enable_shared_from_this<ConfirmOrDenyPrompt> {
 public:
  // Leaves the data null, so PromptData returns null.
  ConfirmOrDenyPrompt() = default;
  explicit ConfirmOrDenyPrompt(const LocalizedString& message);
  explicit ConfirmOrDenyPrompt(std::shared_ptr<DataComposition> promptData)
      : promptData(std::move(promptData)) {}

  // Adds a tag and returns this same prompt, so calls can be chained. Call it on a prompt held by
  // a shared_ptr, not on a local one.
  std::shared_ptr<ConfirmOrDenyPrompt> WithFlavor(std::string flavor);

  const std::vector<bool>& ValidChoices() const override;
  std::shared_ptr<DataComposition> PromptData() const override { return promptData; }
  Flavors PrefabLookupTags() const override { return tags; }

 private:
  std::shared_ptr<DataComposition> promptData;
  // Holds no duplicates, as WithFlavor is the one place that adds to it.
  Flavors tags;
};

/// Asks for a line of text.
class TextPrompt : public ResolvablePrompt<std::optional<std::string>> {
 public:
  using Validation = std::function<bool(const std::string& text)>;

  /// Without a validation function, any text but the empty one is valid.
  bool IsTextValid(const std::optional<std::string>& text) const;

  PromptText Message;
  PromptText SubmitLabel;
  PromptText PlaceholderInput;
  // Put into the field when the view is set up; when unset, the field keeps what it has. It is not
  // tested on its way in, so a prompt can start out with an invalid text.
  std::optional<std::string> InitialInput;
  PromptText Title;
  Validation TextValidateFunc;

 protected:
  TextPrompt(PromptText message, PromptText submitLabel, PromptText placeholderInput, PromptText title,
             Validation textValidateFunc, std::optional<std::string> initialInput);

  /// Throws for a text that is not valid.
  void resolve(std::optional<std::string> text) override;
};

class DismissableTextPrompt : public TextPrompt, public virtual IDismissablePrompt {
 public:
  DismissableTextPrompt(PromptText message, PromptText cancelLabel, PromptText submitLabel,
                        PromptText placeholderInput = {}, PromptText title = {},
                        Validation textValidateFunc = {}, const PromptText& initialInput = {});

  // Goes around resolve and its test, which would refuse a missing text.
  void Dismiss() override { markResolved(); }
  // Relies on resolve refusing a missing text, so that resolved without a result means dismissed.
  // With a function that accepts "", an answer of "" is still a result and gives false here.
  bool WasDismissed() const { return Resolved() && !Result(); }

  PromptText CancelLabel;
};

/// Shows that work is going on until it is stopped. Another spinner opens over it; all else waits.
class Spinner : public PromptBase,
                public virtual IPromptWithData,
                public virtual IYieldablePrompt,
                public IFreshRidePrompt {
 public:
  explicit Spinner(PromptText shownMessage = {}, PromptText shownTitle = {});

  // Resolves without an answer; a spinner has no result to read.
  void Stop() { markResolved(); }

  std::shared_ptr<DataComposition> PromptData() const override { return promptData; }
  bool YieldsTo(const IPrompt& otherPrompt) const override;
  // The work behind a covered spinner still goes on, so yielding is not to end it.
  bool DismissOnYield() const override { return false; }
  bool TheySeenMe() const override { return theySeenMe; }
  void SetTheySeenMe(bool value) override { theySeenMe = value; }

  // Const, because promptData is built once from both texts and would not follow a later change.
  const PromptText ShownMessage;
  const PromptText ShownTitle;

 private:
  // Must stay declared after the two texts: members are initialised in order of declaration, and
  // this one is built from them.
  std::shared_ptr<DataComposition> promptData;
  bool theySeenMe = false;
};

// A spinner whose tags are fixed when it is made.
class FlavoredSpinner : public Spinner, public virtual IPrefabPrompt {
 public:
  explicit FlavoredSpinner(Flavors flavors, PromptText shownMessage = {}, PromptText shownTitle = {});
  explicit FlavoredSpinner(std::string flavor, PromptText shownMessage = {}, PromptText shownTitle = {});

  Flavors PrefabLookupTags() const override { return tags; }

 private:
  Flavors tags;
};

}  // namespace hfi::core::ui::prompt::prompts

namespace hfi::core::ui::match::prompt::prompts {

/// A notice whose flavours choose what it looks like.
class FlavoredDismissablePrompt : public ui::prompt::prompts::DismissablePrompt,
                                  public virtual ui::prompt::prompts::IPromptWithData,
                                  public virtual ui::prompt::prompts::IPrefabPrompt,
                                  public ui::prompt::prompts::IFreshRidePrompt {
 public:
  using Flavors = ui::prompt::prompts::Flavors;
  using PromptText = ui::prompt::prompts::PromptText;

  FlavoredDismissablePrompt(std::shared_ptr<DataComposition> data, Flavors additionalTags);
  FlavoredDismissablePrompt(std::shared_ptr<DataComposition> data, std::string flavor);
  /// Without a list of tags, the one tag is "GenericPrompt".
  explicit FlavoredDismissablePrompt(const PromptText& text, const PromptText& title = {},
                                     std::optional<Flavors> additionalTags = {});

  std::shared_ptr<DataComposition> PromptData() const override { return promptData; }
  Flavors PrefabLookupTags() const override { return tags; }
  bool TheySeenMe() const override { return theySeenMe; }
  void SetTheySeenMe(bool value) override { theySeenMe = value; }

 private:
  // Shared with the caller when passed in, so later changes to the composition show here too.
  std::shared_ptr<DataComposition> promptData;
  Flavors tags;
  bool theySeenMe = false;
};

}  // namespace hfi::core::ui::match::prompt::prompts
