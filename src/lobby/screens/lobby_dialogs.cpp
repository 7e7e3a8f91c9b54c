/*
 * Builds the lobby's smaller popups: the password prompt, the join dialog, the notice of a lost
 * connection, the casual queue and the sound options. Each builder creates its dialog, stores the
 * widgets in the dialog's fields and binds the buttons to its methods. The first two share one
 * helper for title, password field and buttons, and differ in where the field goes and in the
 * options that the join dialog adds.
 */
#include "lobby/screens/lobby_dialogs.h"

#include "lobby/queue/casual_game_select.h"
#include "lobby/screens/option_controls.h"
#include "lobby/widgets/game_options_renderer.h"
#include "shell/screens/kit.h"

namespace lobby {
namespace {

using namespace boardgames::menus;
using namespace theme;
using ldg::ui::menus::LodgeGameDetailsDialog;
using qiv::src::menus::DisconnectedMenuAlert;

/// Gives the group that holds the password field.
Box AddPasswordAndButtons(GamePasswordPromptDialog& dialog, const shell::ScreenBody& body, Box form) {
  using Prompt = GamePasswordPromptDialog;
  // The title has no fixed text here, as the popup is created without a key for it.
  dialog.Title = body.TitleLabel().OneLine();
  const Box group = form.Labelled("playonline.password.label");
  const auto field = group.PasswordField("playonline.password.hint").Named("MatchPassword");
  // Each edit has the dialog check its confirm button again. Submitting the field and pressing
  // that button both end in `Ok`.
  dialog.Password = field.OnChange(dialog, &Prompt::Event_VerifyConfirmButton).OnSubmit(dialog, &Prompt::Ok);
  body.CancelButton().OnClick(dialog, &Prompt::GoBack);
  dialog.confirmButton = body.Buttons().Primary("playonline.password.join").OnClick(dialog, &Prompt::Ok);
  return group;
}

}  // namespace

GamePasswordPromptDialog& BuildPasswordPrompt(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<GamePasswordPromptDialog>(canvas, Popup());
  // The field goes straight into the body, and the group that the helper gives is not needed.
  AddPasswordAndButtons(dialog, body, body);
  return dialog;
}

LodgeGameDetailsDialog& BuildJoinDialog(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<LodgeGameDetailsDialog>(canvas, Popup());
  // One column for the match's options and the password, so that they read as a single form.
  const Box form = body.Column().Refillable();
  dialog.configContainer = form;
  // The group has its label and field in it, so the dialog can treat both as one object.
  dialog.passwordObject = AddPasswordAndButtons(dialog, body, form);
  dialog.stringCustomChoiceTemplate = ChoiceTemplate();
  return dialog;
}

DisconnectedMenuAlert& BuildDisconnectedAlert(SceneObject& canvas) {
  auto [alert, body] = shell::Dialog<DisconnectedMenuAlert>(canvas, Popup("disconnect.title"));
  alert.reason = body.Text();
  // The popup has no back button, so the back key presses its only button.
  body.PressedByBackKey(body.Buttons().Primary("generic.ok")).OnClick(alert, &DisconnectedMenuAlert::Ok);
  return alert;
}

void BuildCasualQueue(SceneObject& canvas) {
  auto [queue, body] = shell::Dialog<CasualGameSelect>(canvas, Popup("playonline.casualqueue.title"));
  body.BackButton().OnClick(queue, &CasualGameSelect::GoBack);
  body.Text("playonline.casualqueue.body").Tinted(Tone::Muted);
  queue.queueSizeLabel = body.Setting("playonline.casualqueue.size").Heading();
  // Hidden at first, since the player is not in the queue when the dialog is built.
  queue.inQueueLabel = body.Strong("playonline.casualqueue.queued").Tinted(Tone::Good).Hidden();
  const Box buttons = body.Buttons();
  queue.LeaveCasualQueueButton =
      buttons.Secondary("playonline.casualqueue.leave").OnClick(queue, &CasualGameSelect::LeaveCasualQueue);
  queue.JoinCasualQueueButton =
      buttons.Primary("playonline.casualqueue.join").OnClick(queue, &CasualGameSelect::JoinCasualQueue);
}

void BuildGameOptions(SceneObject& canvas) {
  auto [options, body] = shell::Dialog<GameOptionsRenderer>(canvas, Popup("gameoptions.sound.title"));
  body.BackButton().OnClick(options, &GameOptionsRenderer::Hide);
  // The switches get no handler here; the dialog reaches them through its fields.
  options.MusicMuted = body.Setting("gameoptions.sound.mutemusic").Switch();
  options.SoundsMuted = body.Setting("gameoptions.sound.mutesounds").Switch();
}

}  // namespace lobby
