/*
 * Builds the prompts and dialogs that companions have in common. The prompts are entered in a
 * PromptTable by type, and their controls call handlers on a prompt behaviour; the dialogs are
 * views, whose buttons pass a result number to closeModal. In both, the builder makes a popup
 * frame, binds its labels and buttons to the fields of the behaviour, and returns the root.
 */
#include "companions/framework/screens/shared_screens.h"

#include "companions/framework/services/volume_settings.h"
#include "engine/app/client_version.h"
#include "input/navigation/advanced_selectable_navigation.h"

namespace companions {
namespace {

using namespace theme;
using barrow::ConfirmDialog;
using hfi::core::input::LeadDownTo;

constexpr float kQuestionWidth = 560;
// The results that closeModal receives. Cancel and close have different numbers, so that a caller
// can tell a refusal from a dialog that was merely shut.
constexpr int kConfirmed = 0;
constexpr int kCancelled = 1;
constexpr int kClosed = 2;

// ConfirmPrompt brings its own text keys, so the frame is built without title words and the
// behaviour is given the labels to fill.
SceneObject& BuildConfirm(SceneObject& parent) {
  auto [prompt, body] = Prompt<ConfirmPromptBehavior>(parent, Popup({}, kQuestionWidth));
  FillConfirm(prompt, body);
  return body.Root().Object();
}

SceneObject& BuildConfirmOrCancel(SceneObject& parent) {
  auto [prompt, body] = Prompt<ConfirmOrCancelPromptBehavior>(parent, Popup({}, kQuestionWidth));
  FillConfirmOrCancel(prompt, body);
  return body.Root().Object();
}

SceneObject& BuildSettings(SceneObject& parent) {
  auto [prompt, body] = Prompt<SettingsPromptBehavior>(parent, Popup("companions.settings"));
  FillSettings(prompt, body);
  return body.Root().Object();
}

// The ways out of a dialog. Ok gives Confirm alone, OkOrCancel adds Cancel, and OkCancelOrClose
// adds a back button too, which closes with 2 where Cancel closes with 1.
enum class Answers { Ok, OkOrCancel, OkCancelOrClose };

// The choice is a template argument because ViewTemplate takes a pointer to a builder, which
// leaves no room for a further parameter. Each value thus becomes a function of its own.
template <Answers kAnswers>
SceneObject& BuildDialog(SceneObject& parent) {
  auto [dialog, body] = View<ConfirmDialog>(parent, Popup({}, kQuestionWidth));
  dialog.titleLabel = body.TitleLabel();
  dialog.bodyLabel = body.Lead().Named("Message");
  // For Ok this is skipped and cancelButtonLabel stays unset.
  if (kAnswers != Answers::Ok) {
    dialog.cancelButtonLabel = body.CancelButton({})
                                   .Named("Cancel")
                                   .OnClick(dialog, &ConfirmDialog::closeModal, kCancelled)
                                   .CaptionLabel();
  }
  if (kAnswers == Answers::OkCancelOrClose) {
    body.BackButton().OnClick(dialog, &ConfirmDialog::closeModal, kClosed);
  }
  const ButtonWidget confirm = body.Buttons().Primary().Named("Confirm");
  dialog.confirmButtonLabel = confirm.OnClick(dialog, &ConfirmDialog::closeModal, kConfirmed).CaptionLabel();
  // With a single answer there is nothing to refuse, so the back key gives that answer and closes
  // with kConfirmed.
  if (kAnswers == Answers::Ok) {
    body.PressedByBackKey(confirm);
  }
  return body.Root();
}

/// Each popup dims the screen by itself, so this only stops the pointer.
SceneObject& BuildModalBlocker(SceneObject& parent) {
  const Box blocker = Box(parent).Stack().Named("ModalBlocker").Stretch();
  // Draws nothing, but gives the pointer something to hit across the whole stretched area, so that
  // a click does not reach what lies beneath.
  blocker.Add<runtime::EmptyImage>();
  // ViewTemplate fetches a UIView from the finished template, so the blocker needs one even though
  // it has no behaviour of its own.
  blocker.Add<UIView>();
  return blocker;
}

}  // namespace

void FillAbout(AboutPromptBehavior& prompt, const shell::ScreenBody& body, const Look& look) {
  const Box row = body.Row(kWideGap);
  row.Art(look.Art("logo")).Size(128, 128);
  const Box texts = row.Column().Grow();
  texts.Text(look.Text("about"));
  texts.Caption(Markup(L::LT("companions.version", ClientVersion::Version())));
  body.PressedByBackKey(body.Buttons().Primary("companions.close"))
      .OnClick(prompt, &AboutPromptBehavior::Event_Dismiss);
}

void FillConfirm(ConfirmPromptBehavior& prompt, const shell::ScreenBody& body) {
  prompt.title = body.TitleLabel();
  prompt.body = body.Lead().Named("Message");
  // The one button is also the one way out, so the back key confirms.
  const ButtonWidget confirm = body.PressedByBackKey(body.Buttons().Primary().Named("Confirm"));
  prompt.confirm = confirm.OnClick(prompt, &ConfirmPromptBehavior::Event_Confirm).CaptionLabel();
}

// Unlike in FillConfirm, the back key is not tied to Confirm: with two answers it would accept a
// question that the user meant to leave.
void FillConfirmOrCancel(ConfirmOrCancelPromptBehavior& prompt, const shell::ScreenBody& body) {
  using Behavior = ConfirmOrCancelPromptBehavior;
  prompt.title = body.TitleLabel();
  prompt.body = body.Lead().Named("Message");
  prompt.cancel =
      body.CancelButton({}).Named("Cancel").OnClick(prompt, &Behavior::Event_Cancel).CaptionLabel();
  prompt.confirm =
      body.Buttons().Primary().Named("Confirm").OnClick(prompt, &Behavior::Event_Confirm).CaptionLabel();
}

void FillSettings(SettingsPromptBehavior& prompt, const shell::ScreenBody& body) {
  prompt.audioToggle =
      body.Switch("companions.settings.audio").OnChange(prompt, &SettingsPromptBehavior::Event_ToggleAudio);
  // The switch reports each change as it happens, so Done carries no setting and just dismisses
  // the prompt.
  const ButtonWidget done = body.PressedByBackKey(body.Buttons().Primary("companions.done"))
                                .OnClick(prompt, &SettingsPromptBehavior::Event_Dismiss);
  // Done lies at the bottom right, to one side of the settings, where a search straight down misses it.
  LeadDownTo({prompt.audioToggle}, {done});
}

void AddSharedPrompts(shell::PromptTable& table, const Look& look) {
  // The table may call this builder after the function has returned, so it captures a copy of the
  // look. The copy still refers to the same palette and alias text, and those must outlive the
  // table.
  const auto buildAbout = [look](SceneObject& parent) -> SceneObject& {
    auto [prompt, body] = Prompt<AboutPromptBehavior>(parent, Popup(look.Text("title"), kWidePopup));
    FillAbout(prompt, body, look);
    return body.Root().Object();
  };
  table.Add<AboutPrompt>(buildAbout)
      .Add<ConfirmPrompt>(BuildConfirm)
      .Add<ConfirmOrCancelPrompt>(BuildConfirmOrCancel)
      .Add<SettingsPrompt>(BuildSettings);
}

// Must run before the manager opens its first dialog. The three dialogs come from one builder and
// differ in their ways out; the blocker needs no more than a plain UIView, which is ViewTemplate's
// default.
void SetDialogTemplates(UIManager& ui) {
  ui.okDialogTemplate = ViewTemplate<ConfirmDialog>(BuildDialog<Answers::Ok>);
  ui.confirmDialogTemplate = ViewTemplate<ConfirmDialog>(BuildDialog<Answers::OkOrCancel>);
  ui.confirmDialogWithCloseTemplate = ViewTemplate<ConfirmDialog>(BuildDialog<Answers::OkCancelOrClose>);
  ui.modalBlockerTemplate = ViewTemplate(BuildModalBlocker);
}

// The settings for companions built on views: two volume sliders, where the prompt above has one
// audio switch. Each slider reports to the dialog as it moves, so closing has no value to hand
// over.
SceneObject& BuildSettingsDialog(SceneObject& parent) {
  auto [dialog, body] = View<SettingsDialog>(parent, Popup("companions.settings"));
  dialog.masterSlider =
      body.Labelled("companions.settings.master").Slider().OnChange(dialog, &SettingsDialog::setMasterVolume);
  dialog.musicSlider =
      body.Labelled("companions.settings.music").Slider().OnChange(dialog, &SettingsDialog::setMusicVolume);
  // Left without words here; the dialog holds the label and can fill in the version.
  dialog.versionLabel = body.Caption();
  // Button and back key both close with kConfirmed, so leaving by the back key does not count as a
  // cancel.
  const ButtonWidget done = body.PressedByBackKey(body.Buttons().Primary("companions.done"))
                                .OnClick(dialog, &SettingsDialog::closeModal, kConfirmed);
  // A slider takes Right and Left for itself, so Down from the last one is the pad's only way to Done.
  LeadDownTo({dialog.musicSlider}, {done});
  return body.Root();
}

}  // namespace companions
