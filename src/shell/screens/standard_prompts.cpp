/*
 * Supplies the templates for the standard prompts: questions, notices, text entry and the forms of
 * the spinner. A builder makes a screen under the given parent, connects its buttons to the
 * prompt's behaviour and returns the top object. Texts that come with a prompt are not known yet
 * at that point, so label components on the root fill them in later. AddStandardPrompts pairs the
 * builders with prompt classes and flavours, and the sample screens reach them through an
 * otherwise empty table.
 */
#include "shell/screens/standard_prompts.h"

#include "shell/prompts/data_labels.h"
#include "shell/prompts/standard_behaviours.h"
#include "shell/screens/kit.h"
#include "shell/screens/prompters.h"

namespace shell {
namespace {

using namespace theme;
using namespace hfi::core::ui::prompt::behaviours;
using namespace hfi::core::ui::prompt::prompts;
using hfi::core::ui::match::prompt::prompts::FlavoredDismissablePrompt;

constexpr float kSpinnerPopupWidth = 420;

/// Shows the texts that a `DismissableTextPrompt` brings, and the usual words on buttons that it leaves
/// blank.
class TextEntryLabels : public PromptBehaviour<DismissableTextPrompt> {
 public:
  Ref<SceneObject> header;
  Ref<runtime::Label> title;
  Ref<runtime::Label> message;
  Ref<runtime::Label> cancel;
  Ref<runtime::Label> submit;

 private:
  void initialize() override {
    // Title and message are optional and vanish when absent: the title with its whole header, the
    // message with its own object. The buttons stay and fall back to a key, so a prompt without
    // labels shows "generic.cancel" and "generic.ok".
    const DismissableTextPrompt& asked = *Prompt();
    title->SetText(asked.Title.value_or("").DisplayText());
    header->SetActive(asked.Title.has_value());
    message->SetText(asked.Message.value_or("").DisplayText());
    message->sceneObject().SetActive(asked.Message.has_value());
    cancel->SetText(asked.CancelLabel.value_or("generic.cancel").DisplayText());
    submit->SetText(asked.SubmitLabel.value_or("generic.ok").DisplayText());
  }
};

void ShowDescription(const ScreenBody& body, TextWidget label) {
  body.ProvideData();
  body.Root().Add<DescriptionLabel>().label = label;
}

void ShowNameAndDescription(const ScreenBody& body) {
  auto& name = body.Root().Add<NameLabel>();
  name.label = body.TitleLabel();
  // The header starts hidden and is handed over as the holder, so that the name governs the whole
  // header and not just the label in it.
  name.holder = body.Header().Hidden();
  ShowDescription(body, body.Lead().Named("Message"));
}

SceneObject& BuildQuestion(SceneObject& parent) {
  auto [prompt, body] = Prompt<BoolChoicePromptBehaviour>(parent, Popup());
  ShowNameAndDescription(body);
  // Both buttons call the same method; the value bound here, false for no and true for yes, is the
  // answer.
  body.CancelButton("generic.no").OnClick(prompt, &BoolChoicePromptBehaviour::Event_Resolve, false);
  body.Buttons().Primary("generic.yes").OnClick(prompt, &BoolChoicePromptBehaviour::Event_Resolve, true);
  return body.Root().Object();
}

SceneObject& BuildNotice(SceneObject& parent) {
  auto [prompt, body] = Prompt<DismissablePromptBehaviour>(parent, Popup());
  ShowNameAndDescription(body);
  body.PressedByBackKey(body.Buttons().Primary("generic.ok"))
      .OnClick(prompt, &DismissablePromptBehaviour::Event_Dismiss);
  return body.Root().Object();
}

SceneObject& BuildTextEntry(SceneObject& parent) {
  auto [prompt, body] = Prompt<TextPromptBehaviour>(parent, Popup());
  auto& labels = body.Root().Add<TextEntryLabels>();
  labels.header = body.Header();
  labels.title = body.TitleLabel();
  labels.message = body.Text().Named("Message");
  // Enter in the field and the submit button lead to the same method, so both ways of sending are
  // treated alike.
  prompt.textInputField =
      body.Field().OnSubmit(prompt, &TextPromptBehaviour::Event_AttemptResolveWithEnteredText);

  // A second behaviour on the same root: the text behaviour resolves the prompt with what was
  // entered, while this one ends it without an answer.
  auto& dismissal = body.Root().Add<DismissablePromptBehaviour>();
  labels.cancel =
      body.CancelButton({}).OnClick(dismissal, &DismissablePromptBehaviour::Dismiss).CaptionLabel();
  const ButtonWidget submit = body.Buttons().Primary().Named("Submit");
  labels.submit =
      submit.OnClick(prompt, &TextPromptBehaviour::Event_AttemptResolveWithEnteredText).CaptionLabel();
  // Keeps the button in step with the validity of the text. This does not block the field's own
  // submit, which still reaches the behaviour's attempt to resolve.
  prompt.onEnteredTextValidityChange.Bind(*submit, &runtime::Button::SetInteractable);
  return body.Root().Object();
}

/// `usualText` stands in when the spinner brings no text of its own.
SceneObject& BuildSpinner(SceneObject& parent, const Words& usualText) {
  auto [prompt, body] = Prompt<SpinnerPromptBehaviour>(parent, Popup({}, kSpinnerPopupWidth));
  const Box row = body.Row(20).Pad(4);
  row.Spinner(40);
  const Box texts = row.Column(2).Grow();
  // Name and description start hidden and the usual text starts visible, so a spinner without
  // texts has words at once. When the prompt reports a text of its own, hasText is true and the
  // usual words are switched off; a false brings them back.
  body.Root().Add<NameLabel>().label = texts.Heading().Hidden();
  ShowDescription(body, texts.Text().Hidden());
  prompt.onTextShown.Bind(texts.Text(usualText).Object(),
                          [](SceneObject& usual, bool hasText) { usual.SetActive(!hasText); });
  return body.Root().Object();
}

SceneObject& BuildSaveIcon(SceneObject& parent) {
  auto [prompt, body] = Prompt<SpinnerPromptBehaviour>(parent, Bare());
  // Saving goes on beside the player's work, so this screen must not catch input meant for what
  // lies behind it. The offsets move the sign left and up, away from the corner.
  body.TakeNoInput();
  const Box sign = body.CardRow().Rounded(kRound).Pin(Anchor::LowerRight, {-kWideGap, kWideGap});
  sign.Spinner(20);
  sign.Caption("prompt.saving");
  return body.Root().Object();
}

SceneObject& BuildFade(SceneObject& parent) {
  const ScreenBody body = Prompt<SpinnerPromptBehaviour>(parent, Bare()).body;
  body.Backed(Tone::Ground);
  return body.Root().Object();
}

}  // namespace

void AddStandardPrompts(PromptTable& table) {
  // The words are copied into the builder because it runs later, when the template is first
  // needed. The return type is spelled out because a lambda would otherwise deduce a plain
  // SceneObject and try to return a copy.
  const auto spinner = [](Words usualText) {
    return [usualText](SceneObject& parent) -> SceneObject& { return BuildSpinner(parent, usualText); };
  };
  // Classes match exactly, so Spinner and FlavoredSpinner each need an entry. A FlavoredSpinner
  // with WaitingForServer fits two: the plain entry by its class alone, the other by class and
  // flavour. The second names more and wins; an unknown flavour falls back to the plain entry.
  table.Add<ConfirmOrDenyPrompt>(BuildQuestion)
      .Add<FlavoredDismissablePrompt>(BuildNotice)
      .Add<DismissableTextPrompt>(BuildTextEntry)
      .Add<Spinner>(spinner("prompt.busy"))
      .Add<FlavoredSpinner>(spinner("prompt.busy"))
      .Add<FlavoredSpinner>(spinner("prompt.waitingForServer"), {PromptFlavors::WaitingForServer})
      .Add<FlavoredSpinner>(BuildSaveIcon, {PromptFlavors::SaveIcon})
      .Add<FlavoredSpinner>(BuildFade, {PromptFlavors::FadeOutIn});
}

void RegisterStandardPromptScreens() {
  using std::make_shared;
  const auto add = [](const std::string& name, std::function<PromptPtr()> makePrompt) {
    // The table needs no entries of its own, because the standard prompts are added when the
    // lookup is made. The function passed in makes a new prompt each time the screen is shown.
    RegisterPromptScreen("shell/" + name, PromptTable("shell"), std::move(makePrompt));
  };
  add("ConfirmOrDenyPrompt", [] { return make_shared<ConfirmOrDenyPrompt>("sample.question"); });
  add("GenericPrompt",
      [] { return make_shared<FlavoredDismissablePrompt>("sample.notice", "sample.title"); });
  add("TextPrompt", [] {
    return make_shared<DismissableTextPrompt>("sample.entry", std::nullopt, std::nullopt, "sample.entry.hint",
                                              "sample.entry.title");
  });
  add("Spinner", [] { return make_shared<Spinner>("sample.busy", "sample.busy.title"); });
  add("WaitingForServer", [] { return make_shared<FlavoredSpinner>(PromptFlavors::WaitingForServer); });
  add("SaveIcon", [] { return make_shared<FlavoredSpinner>(PromptFlavors::SaveIcon); });
}

}  // namespace shell
