/*
 * Registers lobby screens under "lobby/" names, pairing a builder that lays out the canvas with,
 * where one is given, a step that fills it with sample data. The builder has to run first, because
 * the fill steps look the built component up through Finder, or receive the finished dialog in a
 * lambda.
 */
#include "lobby/screens/lobby_previews.h"

#include "lobby/client/ranked_game_select.h"
#include "lobby/queue/casual_game_select.h"
#include "lobby/rows/online_game_menu_item.h"
#include "lobby/screens/game_lobby.h"
#include "lobby/screens/lobby_dialogs.h"
#include "lobby/screens/samples.h"
#include "runtime/ui/widgets/button.h"
#include "shell/screens/preview.h"
#include "storage/account/account_provider.h"
#include "theme/screen_registry.h"

namespace lobby {
namespace {

using namespace boardgames::menus;
using namespace qiv::src::menus;
using hfi::core::account::AccountProvider;
using theme::Box;

void BuildLobbyFrame(Box canvas) {
  shell::AddPreviewServices(*canvas.Object().Parent());
  // An account provider is created only when none can be found, so one that already exists is
  // reused and not doubled.
  if (!Finder::TryFind<AccountProvider>()) {
    SceneObject& account = canvas.Object().Parent()->CreateChild("Account");
    account.SetTag(Finder::TAG);
    account.AddComponent<AccountProvider>();
  }
  // Marks the first screen's toggle as on without running its change listeners.
  BuildGameLobby(canvas, "cobalt").screens.front().Toggle->SetIsOnWithoutNotify(true);
}

Routine FillLobbyFrame() {
  auto& client = Finder::FindOrThrow<RankedGameSelect>();
  for (const HFIPendingGameMetadata& match : SampleMatches()) {
    Instantiate(*client.gameEntryTemplate, client.gameEntryList).Configure(match, client);
  }
  // The qualified name calls the base class's Show directly, bypassing an override in the client,
  // so the rows added above are what the list holds.
  return client.DialogRenderer::Show();
}

Routine FillCasualQueue() {
  const auto& queue = Finder::FindOrThrow<CasualGameSelect>();
  queue.queueSizeLabel->SetText("3");
  queue.inQueueLabel->SetActive(true);
  queue.JoinCasualQueueButton->SetInteractable(false);
  co_return;
}

}  // namespace

void RegisterLobbyScreens() {
  using shell::RegisterDialogScreen;
  using theme::Screens::Register;
  Register("lobby/Frame", BuildLobbyFrame, FillLobbyFrame);
  Register("lobby/CasualQueue", BuildCasualQueue, FillCasualQueue);
  Register("lobby/GameOptions", BuildGameOptions);
  Register("lobby/GlobalNav", BuildGlobalNav);
  RegisterDialogScreen<GamePasswordPromptDialog>(
      "lobby/PasswordPrompt", BuildPasswordPrompt,
      [](auto& prompt) { prompt.Init(SampleMatches().back(), nullptr, nullptr); });
  RegisterDialogScreen<DisconnectedMenuAlert>("lobby/Disconnected", BuildDisconnectedAlert, [](auto& alert) {
    alert.SetReason(DisconnectedMenuAlert::Reason::Timeout);
  });
}

}  // namespace lobby
