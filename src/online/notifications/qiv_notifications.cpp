/*
 * Works through pending notifications one at a time and decides whether each deserves a popup.
 * Update starts showPending when the version of the list changes; showPending puts the first entry
 * in `*current`, lets present deal with it, and waits until AcknowledgeNotification empties
 * `*current`. News that the lobby or the play queue settles is acknowledged without a popup.
 * PBMNotifications does a smaller job beside a match model: it handles turns and endings of that
 * match's own game.
 */
#include "online/notifications/qiv_notifications.h"

#include "foundation/util/dictionary_util.h"
#include "online/games/continue_game_menu.h"
#include "online/games/game_requests.h"
#include "online/games/signed_in_account.h"
#include "online/matchmaking/play_queue.h"
#include "runtime/core/unicode.h"
#include "serialization/records/rq_game_options.h"

namespace qiv::src::notifications {
namespace {

namespace DictionaryUtil = Utils::DictionaryUtil;
using amber::matchMaking::PlayQueue;
using hfi::core::notifications::NotificationTypes;
using Networking::game::messages::pbm::PBMGameResigned;
using Tessel::messages::IPBMGameEnded, Tessel::messages::PBMMatchFound, Tessel::messages::PBMTurnReady;

// Null when the payload is of another type. The result shares ownership of the payload, so it
// stays valid while a routine is suspended.
template <class T>
std::shared_ptr<const T> PayloadAs(const Notification& notification) {
  return std::dynamic_pointer_cast<const T>(notification.Payload());
}

template <class Message>
std::vector<std::string> NamesIn(const Message& message) {
  std::vector<std::string> names;
  if (!message.playerSlots) return names;
  for (const auto& player : *message.playerSlots) {
    // A player without a username still takes a place, which keeps the number of players right for
    // the choice of body text.
    names.push_back(player.username.value_or(""));
  }
  return names;
}

// True for the opening turn of a friend game that someone else created. The option is compared
// without regard to case or surrounding spaces, so " True " counts, while turn 2 of the same game
// does not.
bool StartsFriendGameOfAnother(const PBMTurnReady& turn) {
  using namespace runtime::unicode;
  const bool isFriendGame = EqualsIgnoreCase(
      Trim(DictionaryUtil::ValueOr(turn.gameOptions, Tessel::RQGameOptions::FriendGame)), "true");
  return isFriendGame && turn.turnNumber <= 1 &&
         DictionaryUtil::ValueOr(turn.gameOptions, Tessel::RQGameOptions::CreatorID) !=
             runtime::ToText(online::SignedInAccountID());
}

}  // namespace

void QivNotifications::Awake() {
  // The popup has to sit on the same object: it is used below without a null check, and it finds
  // this component in the same way.
  notifications = Finder::FindOrThrow<Notifications>();
  popup = GetComponent<boardgames::menus::NotificationPopupDialog>();
}

void QivNotifications::Update() {
  if (!notifications || !notifications->Initialized() || showing.IsRunning()) return;
  // The exchange stores the new version and compares the old one in one step. While a showing
  // runs, the return above leaves the cached version alone, so a change made meanwhile is noticed
  // afterwards.
  if (std::exchange(cachedVersion, notifications->Version()) != notifications->Version()) {
    showing = StartRoutine(showPending());
  }
}

Routine QivNotifications::showPending() {
  // Relies on acknowledged entries leaving the list; an entry that stayed in front would be
  // presented again.
  while (notifications->Initialized() && !notifications->All().empty()) {
    *current = notifications->All().front();
    co_yield StepThrough(present(*current));
    while (*current && notifications->Initialized()) {
      // Tested each frame, because the turn may arrive while the popup of the match is already
      // open.
      if (isSupersededByTurn()) {
        AcknowledgeNotification();
      } else {
        co_yield NextFrame();
      }
    }
  }
  // Also reached when the service stops being initialized, so no popup is left open for a
  // notification that can no longer be acknowledged.
  current->reset();
  popup->Hide();
}

// The order of the tests matters: NoPopup silences a notification whatever its payload, and a
// payload that fits several types goes to the first. Unknown payloads are acknowledged, since
// showPending would otherwise wait on them.
Routine QivNotifications::present(std::shared_ptr<Notification> notification) {
  if (notification->notificationType == NotificationTypes::NoPopup) {
    AcknowledgeNotification();
  } else if (const auto turn = PayloadAs<PBMTurnReady>(*notification)) {
    co_yield StepThrough(presentTurn(turn));
  } else if (const auto match = PayloadAs<PBMMatchFound>(*notification)) {
    presentMatch(*match);
  } else if (const auto ended = PayloadAs<IPBMGameEnded>(*notification)) {
    handlePBMGameEnded(*ended);
  } else if (const auto resigned = PayloadAs<PBMGameResigned>(*notification)) {
    popup->Show(
        {"gameoptions.resigned", "multiplayer.matchResigned", NamesIn(*resigned), std::nullopt, false});
  } else {
    AcknowledgeNotification();
  }
}

Routine QivNotifications::presentTurn(std::shared_ptr<const PBMTurnReady> turn) {
  // The buttons of the popup before would act on this notification, which has not been shown yet.
  popup->Hide();
  const auto stillPlaying = online::GameServiceRequest(
      runtime::Format("isplayerstillactiveingame?gameID={0}&client={1}", turn->gameID, client));
  co_yield stillPlaying;
  // The notification may have been dismissed, or the service shut down, during the request.
  if (!*current || !notifications->Initialized()) co_return;

  const auto lobby = Finder::TryFind<online::ILobbyClient>();
  // The order counts, as evaluation stops at the first test that fails: after a failed request
  // neither the play queue nor the lobby hears of the turn, and the lobby is asked only about
  // turns that the queue lets through. A true answer from the lobby means no popup.
  const bool isNews = stillPlaying->Status().Succeeded() &&
                      Finder::FindOrThrow<PlayQueue>().ReceivedPBMTurnReady(*turn) &&
                      !(lobby && lobby->ReceivedPBMTurnReady(*turn));
  if (!isNews) {
    AcknowledgeNotification();
  } else if (StartsFriendGameOfAnother(*turn)) {
    popup->Show(
        {"playonline.yourTurn", "multiplayer.yourTurn.friendMatchStart", NamesIn(*turn), turn->gameID, true});
  } else {
    popup->Show(ShowMultiplayerNotification(turn->turnNumber, turn->gameID, NamesIn(*turn)));
  }
}

QivNotifications::PopupData QivNotifications::ShowMultiplayerNotification(
    int /*turnNumber*/, const std::optional<GameID>& gameID, const std::vector<std::string>& usernames) {
  return {"playonline.yourTurn", "multiplayer.yourTurn", usernames, gameID, true};
}

void QivNotifications::presentMatch(const PBMMatchFound& match) {
  const auto lobby = Finder::TryFind<online::ILobbyClient>();
  // As with turns, the play queue is asked first, and the lobby not at all if the queue says no.
  if (!Finder::FindOrThrow<PlayQueue>().ReceivedPBMMatchFound(match) ||
      (lobby && lobby->ReceivedPBMMatchFound(match))) {
    AcknowledgeNotification();
    return;
  }
  // A challenge changes the title alone; the body text is the same for both kinds.
  const bool isChallenge =
      DictionaryUtil::ValueOr(match.gameOptions, Tessel::RQGameOptions::GameType) == "FriendChallenge";
  popup->Show({isChallenge ? "playonline.matchCreated" : "playonline.matchFound", "multiplayer.matchCreated",
               NamesIn(match), match.gameID, true});
}

// Shows nothing, but the acknowledgment is needed to let showPending go on to the next entry.
void QivNotifications::handlePBMGameEnded(const IPBMGameEnded& /*gameEnded*/) { AcknowledgeNotification(); }

// A found match gives way to a turn in the same game: if the match popup for game 7 is open and a
// turn for game 7 is pending, the match is acknowledged and the turn gets its own popup.
// `*current` must not be null here, which the loop in showPending ensures.
bool QivNotifications::isSupersededByTurn() const {
  const auto match = PayloadAs<PBMMatchFound>(**current);
  return match && std::ranges::any_of(notifications->All(), [&](const auto& pending) {
           const auto turn = PayloadAs<PBMTurnReady>(*pending);
           return turn && turn->gameID == match->gameID;
         });
}

void QivNotifications::AcknowledgeNotification() {
  // Emptying `*current` first releases the wait in showPending even when the service can no longer
  // take the acknowledgment. With nothing current, the call just closes the popup.
  const auto notification = std::exchange(*current, nullptr);
  if (!notification) {
    popup->Hide();
  } else if (notifications->Initialized()) {
    notifications->Acknowledge(notification->notificationID);
  }
}

void QivNotifications::GoToGame() {
  // The local copy keeps the notification alive through the calls below, whatever happens to
  // `*current` or the list.
  const std::shared_ptr<Notification> notification = *current;
  if (!notification || !notifications->Initialized()) return;
  notifications->Acknowledge(notification->notificationID);
  const std::optional<GameID> gameID = GetGameID(*notification);
  Finder::FindOrThrow<PlayQueue>().ResetTurnPlayed(gameID);
  auto& games = Finder::FindOrThrow<menus::IContinueGameMenu>();
  // A turn is handed over whole, so it is tested before the plain ID, which it also has. A
  // notification without an ID, such as a resignation, opens no game.
  if (const auto turn = PayloadAs<PBMTurnReady>(*notification)) {
    games.PlayPBMTurn(*turn);
  } else if (gameID) {
    games.ReconnectTo(*gameID);
  }
}

std::optional<GameID> QivNotifications::GetGameID(const Notification& notification) {
  if (const auto turn = PayloadAs<PBMTurnReady>(notification)) return turn->gameID;
  if (const auto match = PayloadAs<PBMMatchFound>(notification)) return match->gameID;
  if (const auto ended = PayloadAs<IPBMGameEnded>(notification)) return ended->GetGameID();
  return std::nullopt;
}

void PBMNotifications::Update() {
  const auto notifications = Finder::TryFind<Notifications>();
  const auto match = Finder::TryFind<online::IMatchModel>();
  if (!match || !notifications || !notifications->Initialized()) return;
  // Comes after the check for a match model, so a version that arrives without one is still new
  // when a match model appears.
  if (std::exchange(cachedVersion, notifications->Version()) == notifications->Version()) return;
  for (const auto& notification : notifications->All()) {
    const auto ended = PayloadAs<IPBMGameEnded>(*notification);
    if (!ended && !PayloadAs<PBMTurnReady>(*notification)) continue;
    // Notifications about other games stay pending. A turn in this game is acknowledged without a
    // display; an ending is displayed first.
    if (QivNotifications::GetGameID(*notification) != match->GetGameID()) continue;
    if (ended) {
      DisplayGameEnded(*ended);
    }
    notifications->Acknowledge(*notification);
  }
}

}  // namespace qiv::src::notifications
