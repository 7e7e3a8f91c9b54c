/*
 * Leads to games with other people, online or on one shared device. Online choices pass through
 * LoginForm first. Pass-and-play choices look for a save and, if there is one, let
 * PromptContinueOrRestart decide before the name dialog or the game's own set-up opens. The player
 * count and the names live in the preferences, which is how they carry over from one visit to the
 * next.
 */
#include "online/menus/multiplayer_menus.h"

#include "foundation/text/l.h"
#include "foundation/util/string_util.h"
#include "online/account/login_form.h"
#include "online/friends/create_friend_game.h"
#include "online/games/continue_game_menu.h"
#include "online/menus/menu_commands.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/saves/save_meta_data_provider.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {
namespace {

using saves::SaveMetaDataProvider;

// Holds pointers to the preferences, so callers read and write the stored values themselves. The
// order is the seat order.
auto NameSlots() {
  return std::array{&Prefs().RememberedPassAndPlayUser1, &Prefs().RememberedPassAndPlayUser2,
                    &Prefs().RememberedPassAndPlayUser3, &Prefs().RememberedPassAndPlayUser4};
}

// Slots count from 0 but players from 1: slot 1 without a saved name gets the text of
// "multiplayer.passandplay.player2". A slot past the last preference gives an empty name instead
// of reading out of bounds.
std::string NameOfSlot(std::size_t slot) {
  if (slot >= NameSlots().size()) return "";
  const std::string saved = NameSlots()[slot]->Get();
  return saved.empty() ? L::LT(runtime::Format("multiplayer.passandplay.player{0}", slot + 1)) : saved;
}

// Without a save the callback runs at once, before this returns. With one it runs later, and not
// at all if the player continues the save or cancels.
void StartOrAskFirst(const std::optional<saves::SaveMetaData>& save,
                     const std::function<void()>& startNewGame) {
  if (save) {
    CommandUtil::Execute(Make<PromptContinueOrRestart>(save, startNewGame));
  } else {
    startNewGame();
  }
}

}  // namespace

void MultiplayerGameSelect::CreateFriendMatch() {
  Goto<LoginForm>().ThenContinueTo<friendList::CreateFriendGame>();
}

void MultiplayerGameSelect::PlayRankedMatch() {
  Goto<LoginForm>().ThenContinueTo(online::FindDialog<online::ILobbyClient>());
}

void MultiplayerGameSelect::ContinueOnlineMatch() { Goto<LoginForm>().ThenContinueTo<ContinueGameMenu>(); }

void MultiplayerGameSelect::PlayPassAndPlayMatch() {
  const auto save = Finder::FindOrThrow<SaveMetaDataProvider>().GetFirstMatchOfType(
      hfi::core::match::MatchType::PassAndPlay);
  StartOrAskFirst(save, [self = Ref(this)] { self->Goto(online::FindDialog<online::IPassAndPlaySetup>()); });
}

Routine PassAndPlayNameDialog::Show() {
  goingToGame = false;
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    names[slot]->SetText(NameOfSlot(slot));
  }
  const int players = Prefs().NumPnPPlayers.Get();
  for (const auto& [count, toggle] : playerCountToggles) {
    // Setting the toggles silently keeps Event_NumPlayersChanged from writing the preference back
    // while the dialog is being filled, so the name rows are updated by hand below.
    toggle->SetIsOnWithoutNotify(count == players);
  }
  toggleNameFields(players);
  co_yield DialogRenderer::Show();
}

void PassAndPlayNameDialog::Event_NumPlayersChanged(const Ref<runtime::Toggle>& toggle) {
  const auto chosen = std::ranges::find(playerCountToggles, toggle, &PlayerCountToggle::Toggle);
  // A toggle that is not in the list changes nothing.
  if (chosen == playerCountToggles.end()) return;
  Prefs().NumPnPPlayers.Set(chosen->Count);
  toggleNameFields(chosen->Count);
}

// With a count of 2 and four rows, rows 0 and 1 show and the other two are hidden.
void PassAndPlayNameDialog::toggleNameFields(int count) {
  for (int slot = 0; slot < std::ssize(selectables); ++slot) {
    selectables[slot]->SetActive(slot < count);
  }
}

void PassAndPlayNameDialog::SaveUsernamesForSlot(const std::vector<std::string>& usernames) {
  // Surplus names are dropped, and a shorter list leaves the remaining slots as they were. Storing
  // an empty name brings back the default text in NameOfSlot.
  for (std::size_t slot = 0; slot < std::min(usernames.size(), NameSlots().size()); ++slot) {
    NameSlots()[slot]->Set(usernames[slot]);
  }
}

void GotoPassAndPlay::OnClick() {
  const auto save = Finder::FindOrThrow<SaveMetaDataProvider>().GetMetaDataForScenarioKeyAndMatchType(
      scenarioKey, "PassAndPlay");
  // The question, if there is one, will be the top dialog by the time that it is answered.
  StartOrAskFirst(save, [origin = DialogRenderer::Top()] { origin->Goto<PassAndPlayNameDialog>(); });
}

GamesListErrorDialog& GamesListErrorDialog::WithMessage(std::string text,
                                                        const std::vector<std::string>& games) {
  // The names go in as literal text, one to a line. Returning this type and not the base keeps
  // further calls on the games list dialog possible.
  gameList->SetLiteralText(Utils::StringUtil::JoinString(games, "\n"));
  ErrorDialog::WithMessage(std::move(text));
  return *this;
}

}  // namespace qiv::src::menus
