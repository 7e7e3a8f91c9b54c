/*
 * Turns one game's record into a row and lets it be started or dismissed. Configure keeps a copy
 * of the record, from which the status, the timer and the player names are derived; a record
 * without an active player counts as over. Starting is handed to the owning menu, while resigning
 * is done here, and OnDismiss tells the listeners once the request has succeeded.
 */
#include "online/games/continue_game_menu_item.h"

#include "foundation/text/l.h"
#include "foundation/util/unix_time_util.h"
#include "online/games/game_requests.h"
#include "online/games/signed_in_account.h"
#include "runtime/animation/animator.h"
#include "runtime/net/url.h"
#include "runtime/text/markup.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"

namespace qiv::src::menus {
namespace {

using runtime::EscapeMarkup;

// Both are in milliseconds, 259,200,000 and 3,600,000, and are doubles so that the divisions below
// keep their fractions.
constexpr double kThreeDays = std::chrono::milliseconds(std::chrono::days(3)).count();
constexpr double kHour = std::chrono::milliseconds(std::chrono::hours(1)).count();

/// What is left of the three days: the whole days or hours that it is more than. A clock a little ahead of
/// the service's can leave the whole three.
std::string TimeLeft(double milliseconds) {
  if (milliseconds <= 0) return L::LT("turn.left.none");
  // Before the hours are counted, as a move stamped ages ahead of this clock has more of them than an int.
  if (milliseconds >= kThreeDays) return L::LT("turn.left.all");
  // Rounds down: 50.5 hours give 50 and then 50 / 24 = 2 days, 47.9 hours give one day, and half
  // an hour gives 0, which is told as minutes.
  const auto hours = static_cast<int>(milliseconds / kHour);
  if (hours >= 48) return L::LT("turn.left.days", hours / 24);
  if (hours >= 24) return L::LT("turn.left.day");
  if (hours >= 2) return L::LT("turn.left.hours", hours);
  return L::LT(hours == 1 ? "turn.left.hour" : "turn.left.minutes");
}

std::string Styled(std::string_view style, std::string_view name) {
  return runtime::Format("<style={0}>{1}</style>", style, EscapeMarkup(name));
}

}  // namespace

void ContinueGameMenuItem::Configure(const std::optional<saves::SaveMetaData>& data,
                                     const std::string& gameClient, Ref<IContinueGameMenu> owner) {
  client = gameClient;
  parent = std::move(owner);
  if (!data) return;
  SaveMetaData = *data;
  // Set before GetGameStatus is called, here and in rowFor, since whose turn it is depends on it.
  myAccountID = online::SignedInAccountID();
  if (animator) {
    animator->SetInteger("GameStatus", GetGameStatus());
  }
  if (title) {
    title->SetLiteralText(SaveMetaData.gameName.value_or(""));
  }
  if (timerProgress) {
    showTimer();
  }
  std::vector<amber::PlayerListData> rows;
  if (SaveMetaData.names) {
    for (const auto& player : *SaveMetaData.names) {
      rows.push_back(rowFor(player));
      // Counted after the push, so the last row has no divider: of three players, sizes 1 and 2
      // are below 3 and size 3 is not.
      rows.back().showDivider = rows.size() < SaveMetaData.names->size();
    }
  }
  playerListRenderer->Init(rows);
  gameID = SaveMetaData.gameID;
}

int ContinueGameMenuItem::GetGameStatus() const {
  if (IsGameOver()) return Over;
  return SaveMetaData.myTurn(myAccountID) ? MyTurn : Waiting;
}

void ContinueGameMenuItem::showTimer() {
  const auto now = static_cast<double>(UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow()));
  const double elapsed = now - static_cast<double>(SaveMetaData.lastMove);
  // 36 hours after a move this gives 0.5, and TimeLeft picks the text for one day. The clamp holds
  // 0 when this clock is behind the service's and 1 once the three days are over.
  timerProgress->SetFloat("Progress", static_cast<float>(std::clamp(elapsed / kThreeDays, 0.0, 1.0)));
  const std::string name = SaveMetaData.NameForAccountID(SaveMetaData.activePlayer);
  timerLabel->SetText(L::LT("turn.indicator", EscapeMarkup(name)));
  if (timeLeft) {
    timeLeft->SetText(TimeLeft(kThreeDays - elapsed));
  }
}

amber::PlayerListData ContinueGameMenuItem::rowFor(
    const Tessel::messages::AccountIDUsernameMetadata& player) {
  const std::string username = player.username.value_or("");
  // A computer player's name is a text key, whether the game goes on or is over.
  const bool isComputer = player.accountID == AccountID::Empty();
  amber::PlayerListData row;
  if (IsGameOver()) {
    row.playerName = Styled("disabledplayer", isComputer ? L::LT(username) : username);
  } else if (isComputer) {
    row.playerName = Styled("ai", L::LT(username));
  } else if (player.accountID == SaveMetaData.activePlayer) {
    row.playerName = Styled("currentturnplayer", username);
    row.isTurn = true;
    if (animator) {
      // The game is not over in this branch, so the flag is set exactly when someone else is to
      // move.
      animator->SetBool("Disabled", GetGameStatus() == Waiting);
    }
  } else {
    setHumanPlayerName(row, username);
  }
  return row;
}

void ContinueGameMenuItem::setHumanPlayerName(amber::PlayerListData& row, const std::string& username) {
  // playerName is read as markup, as the style tags of the other cases show, so an override has to
  // escape the name too.
  row.playerName = EscapeMarkup(username);
}

void ContinueGameMenuItem::StartGame() {
  if (IsGameOver()) {
    showGameResults();
    return;
  }
  parent->ReconnectTo(SaveMetaData, client);
  // Fires as soon as the owner has been asked, not when the game has opened; the owner may also
  // have ignored the call.
  onReconnect.Invoke();
}

Routine ContinueGameMenuItem::dismissGame() {
  if (!IsGameOver()) {
    const Ref question = Finder::FindOrThrow<ConfirmOrCancelDialog>();
    co_yield question->WithMessage("playonline.confirmresign", "playonline.resign.confirm")
        .CannotBeUndone("playonline.resign.title")
        .ShowUntilResolved();
    if (question->Result != true) co_return;
  }
  if (animator) {
    animator->SetTrigger("GameClose");
  }
  const auto request = online::GameServiceRequest(
      runtime::Format("resignfromgame?gameID={0}&client={1}", gameID, runtime::EscapeUrl(client)));
  co_yield WithSpinner(request, QivSpinner::Type::Blocking);
  // Only a success invokes OnDismiss, so the owner keeps the row listed when the request fails.
  if (request->Status().Succeeded()) {
    DismissComplete();
  } else {
    auto& error = Finder::FindOrThrow<ErrorDialog>();
    CommandUtil::Execute(error
                             .WithMessage(L::LT("dialogmessages.continuegame.failure"),
                                          L::LT("dialogmessages.resign.failed.title"))
                             .ShowOnStack());
  }
}

}  // namespace qiv::src::menus
