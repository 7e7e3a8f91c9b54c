/*
 * Builds the app's common dialogs on one canvas and registers a sample screen for each. Three
 * templates carry the shared layouts: a notice with one button, a question with two, and a choice
 * with a list of answers. Each builder creates the widgets, hands the dialog the labels it has to
 * fill later, and binds the buttons to the dialog's own methods. The samples use the same
 * builders, then set a message where the dialog needs one.
 */
#include "shell/screens/standard_dialogs.h"

#include "foundation/text/l.h"
#include "runtime/scene/templates.h"
#include "shell/dialogs/app_dialogs.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/dialogs/multi_result_dialog.h"
#include "shell/screens/kit.h"
#include "shell/screens/preview.h"

namespace shell {
namespace {

using namespace theme;
using namespace qiv::src::menus;

// The number of answer slots that BuildChoice fills with a button template.
constexpr int kMostAnswers = 6;

struct Sign {
  std::string_view icon;
  Tone tone = Tone::Accent;
};

void PutBeforeTitle(const ScreenBody& body, Sign sign) {
  // The header adds the icon behind what it already holds, so the icon is then moved to the front
  // to stand before the title.
  body.Header().Gap(12).Icon(sign.icon, 28).Tinted(sign.tone).Object().SetAsFirstSibling();
}

template <class Notice>
Notice& BuildNotice(SceneObject& canvas, const char* titleKey, Sign sign) {
  auto [dialog, body] = Dialog<Notice>(canvas, Popup());
  PutBeforeTitle(body, sign);
  // The defaults are stored as keys, while title and message are blank labels for the dialog to
  // fill.
  dialog.defaultTitleKey = titleKey;
  dialog.defaultButtonKey = "generic.ok";
  dialog.title = body.TitleLabel();
  dialog.message = body.Text().Named("Message");
  // A notice has no cancel button, so the back key is made to press this one. The dialog's button
  // field receives the caption label, not the button.
  const ButtonWidget ok = body.PressedByBackKey(body.Buttons().Primary().Named("Ok"));
  dialog.button = ok.OnClick(dialog, &ConfirmDialog::Ok).CaptionLabel();
  return dialog;
}

void BuildOk(SceneObject& canvas) { BuildNotice<OkDialog>(canvas, "dialog.ok.title", {"info_outline"}); }

void BuildError(SceneObject& canvas) {
  BuildNotice<ErrorDialog>(canvas, "dialog.error.title", {"error_outline", Tone::Bad});
}

void BuildPermissionsOk(SceneObject& canvas) {
  // The exchange hands over the title label and leaves the dialog's own reference null, so a later
  // message has no title label to write to. The label shows the default key from the start.
  auto& dialog = BuildNotice<PermissionsOkDialog>(canvas, "dialog.permission.title", {"folder_open"});
  // The storage warning passes its message as the title too, so this dialog keeps its own.
  Key(dialog.defaultTitleKey).ShowIn(*std::exchange(dialog.title, nullptr));
}

template <class Question>
Built<Question> BuildQuestion(SceneObject& canvas, const Words& title) {
  auto [dialog, body] = Dialog<Question>(canvas, Popup(title));
  // Without a title the message is the most prominent text and gets the lead style; under a title
  // it is plain body text. ConfirmOrCancelDialog passes a blank title and gets the first, the
  // permissions question passes a key and gets the second.
  dialog.message = (title.IsBlank() ? body.Lead() : body.Text()).Named("Message");
  dialog.cancelButtonLabel =
      body.CancelButton({}).Named("Cancel").OnClick(dialog, &Question::Event_Cancel).CaptionLabel();
  dialog.confirmButtonLabel =
      body.Buttons().Primary().Named("Confirm").OnClick(dialog, &Question::Event_Confirm).CaptionLabel();
  return {dialog, body};
}

/// Also asks before what cannot be undone, with a title and the danger button.
void BuildConfirmOrCancel(SceneObject& canvas) {
  auto [dialog, body] = BuildQuestion<ConfirmOrCancelDialog>(canvas, {});
  dialog.title = body.TitleLabel();
  // Under its title the question reads as the text of any other dialog with a title.
  dialog.titledMessageStyle = StyleOf(TextRole::Body);
  // A second confirm button that raises the same event as the plain one, so the answer does not
  // depend on which was pressed. It starts inactive, or both would stand side by side.
  const ButtonWidget danger = body.Buttons().Danger().Named("ConfirmDanger");
  dialog.dangerButtonLabel = danger.OnClick(dialog, &ConfirmOrCancelDialog::Event_Confirm).CaptionLabel();
  danger.Object().SetActive(false);
}

void BuildPermissionsQuestion(SceneObject& canvas) {
  BuildQuestion<PermissionsConfirmOrCancelDialog>(canvas, "dialog.permission.title");
}

SceneObject& BuildSecondaryAnswer(SceneObject& parent) { return Box(parent).Secondary().Named("Answer"); }

SceneObject& BuildPrimaryAnswer(SceneObject& parent) { return Box(parent).Primary().Named("Answer"); }

template <class Choice>
Choice& BuildChoice(SceneObject& canvas) {
  auto [dialog, body] = Dialog<Choice>(canvas, Popup());
  dialog.message = body.Lead().Named("Message");
  dialog.buttonParent = body.Column(kSmallGap).Named("Answers").Refillable();
  // The same template in all six slots, so the answers look alike wherever they stand in the list.
  // A caller may replace the slots, as BuildContinueOrRestart does.
  dialog.actionButtonPrefabs.assign(kMostAnswers, runtime::TemplateOf(BuildSecondaryAnswer));
  body.CancelButton().OnClick(dialog, &Choice::Event_Cancel);
  return dialog;
}

void BuildContinueOrRestart(SceneObject& canvas) {
  // Two slots in place of six, and their order counts: the secondary look first, the primary one
  // second. The sample's answers come in the same order, restart with 0 and continue with 1.
  BuildChoice<ContinueOrRestartDialog>(canvas).actionButtonPrefabs = {
      runtime::TemplateOf(BuildSecondaryAnswer), runtime::TemplateOf(BuildPrimaryAnswer)};
}

void BuildQuit(SceneObject& canvas) {
  auto [dialog, body] = Dialog<QuitConfirmDialog>(canvas, Popup("dialog.quit.title"));
  body.Text("dialog.quit.body");
  body.CancelButton("dialog.quit.stay").OnClick(dialog, &QuitConfirmDialog::Deny);
  body.Buttons().Primary("dialog.quit.confirm").OnClick(dialog, &QuitConfirmDialog::Confirm);
}

void BuildUpgrade(SceneObject& canvas) {
  auto [dialog, body] = Dialog<UpgradeDialog>(canvas, Popup("dialog.upgrade.title"));
  // Has no cancel button either: the one button offered is the one that calls Ok.
  dialog.canBack = false;
  PutBeforeTitle(body, {"system_update_alt"});
  body.Text("dialog.upgrade.body");
  body.Buttons().Primary("dialog.upgrade.open").OnClick(dialog, &UpgradeDialog::Ok);
}

void BuildScreenChange(SceneObject& canvas) {
  using ScreenChange = ConfirmScreenChangeDialogRenderer;
  auto [dialog, body] = Dialog<ScreenChange>(canvas, Popup("settings.pc.confirmation.title"));
  // Left blank here, for the dialog to write the remaining time into while it waits for an answer.
  dialog.timeLeftText = body.Text().Named("TimeLeft");
  body.CancelButton("settings.pc.confirmation.revert").OnClick(dialog, &ScreenChange::Cancel);
  body.Buttons().Primary("settings.pc.confirmation.keep").OnClick(dialog, &ScreenChange::Confirm);
}

}  // namespace

void BuildStandardDialogs(SceneObject& canvas) {
  BuildOk(canvas);
  BuildError(canvas);
  BuildPermissionsOk(canvas);
  BuildConfirmOrCancel(canvas);
  BuildPermissionsQuestion(canvas);
  // Before its subclass, because a search for a class takes the first dialog that is one.
  BuildChoice<MultiResultDialogInt>(canvas);
  // Replaces the answer templates after BuildChoice has filled them, so the subclass shares
  // everything else with its base.
  BuildContinueOrRestart(canvas);
  BuildQuit(canvas);
  BuildUpgrade(canvas);
  BuildScreenChange(canvas);
}

void RegisterStandardDialogScreens() {
  // Each helper takes a base class, so one serves several dialogs: tell the three notices, ask the
  // two questions, and offer the choice and its subclass. The message is set just before the
  // dialog is shown, not at registration.
  const auto tell = [](const char* key) {
    return [key](ConfirmDialog& dialog) { dialog.WithMessage(L::LT(key)); };
  };
  const auto ask = [](const char* key) {
    return [key](ConfirmOrCancelDialogBase& dialog) { dialog.WithMessage(key); };
  };
  const auto offer = [](MultiResultDialogInt& dialog) {
    dialog.WithMessage(L::LT("sample.choice"),
                       {{L::LT("sample.choice.restart"), 0}, {L::LT("sample.choice.continue"), 1}});
  };

  RegisterDialogScreen<OkDialog>("shell/OkDialog", BuildOk, tell("sample.notice"));
  RegisterDialogScreen<ErrorDialog>("shell/ErrorDialog", BuildError, tell("sample.error"));
  RegisterDialogScreen<PermissionsOkDialog>("shell/PermissionsOkDialog", BuildPermissionsOk,
                                            tell("sample.permission"));
  RegisterDialogScreen<ConfirmOrCancelDialog>("shell/ConfirmOrCancelDialog", BuildConfirmOrCancel,
                                              ask("sample.question"));
  RegisterDialogScreen<PermissionsConfirmOrCancelDialog>("shell/PermissionsConfirmOrCancelDialog",
                                                         BuildPermissionsQuestion, ask("sample.permission"));
  RegisterDialogScreen<MultiResultDialogInt>("shell/MultiResultDialog", BuildChoice<MultiResultDialogInt>,
                                             offer);
  RegisterDialogScreen<ContinueOrRestartDialog>("shell/ContinueOrRestartDialog", BuildContinueOrRestart,
                                                offer);
  // These last three get no sample data and are shown just as they were built.
  RegisterDialogScreen<QuitConfirmDialog>("shell/QuitConfirmDialog", BuildQuit);
  RegisterDialogScreen<UpgradeDialog>("shell/UpgradeDialog", BuildUpgrade);
  RegisterDialogScreen<ConfirmScreenChangeDialogRenderer>("shell/ConfirmScreenChange", BuildScreenChange);
}

}  // namespace shell
