#include "lobby/client/disconnected_menu_alert.h"

#include "foundation/text/l.h"
#include "lobby/client/ranked_game_select.h"
#include "online/account/login_form.h"
#include "online/games/continue_game_menu.h"
#include "online/menus/disconnected_alert.h"
#include "platform/vocabulary.h"
#include "runtime/ui/label.h"

namespace qiv::src::menus {
namespace {

using hfi::core::session::SessionProvider;
using Reason = DisconnectedMenuAlert::Reason;

/// A list that is on its way out is left to the screen that takes its place.
template <class List>
bool IsPresentAndShown() {
  const auto list = Finder::TryFind<List>();
  return list && list->IsShown();
}

bool IsAListOpen() { return IsPresentAndShown<RankedGameSelect>() || IsPresentAndShown<ContinueGameMenu>(); }

}  // namespace

void DisconnectedMenuAlert::SetReason(Reason why) {
  if (const char* key = DisconnectReasonKey(why)) {
    reason->SetText(L::LT(key));
  }
}

void DisconnectedMenuAlert::Start() {
  if (const auto session = Finder::TryFind<SessionProvider>()) {
    session->AddListener<SessionProvider::Disconnected>(this, &DisconnectedMenuAlert::onDisconnected);
  }
}

void DisconnectedMenuAlert::OnDestroy() {
  if (const auto session = Finder::TryFind<SessionProvider>()) session->RemoveListeners(this);
}

void DisconnectedMenuAlert::NoteLobbyLossTold() { lobbyLossToldAt = Time::RealtimeSinceStartup(); }

void DisconnectedMenuAlert::onDisconnected(const SessionProvider::Disconnected& event) {
  ++endings;
  // A session that signing in again opens and loses is still the same loss.
  if (event.reason != Reason::Logout && IsAListOpen() && !reconnecting.IsRunning()) {
    lostAt = Time::RealtimeSinceStartup();
    reconnecting = StartRoutine(reconnectOrAlert(event.reason));
  }
}

Routine DisconnectedMenuAlert::signInAgain() {
  const Ref<LoginForm> form = Finder::FindOrThrow<LoginForm>();
  form->SilentLogin();
  const auto signIn = form->CurrentLoginCommand();
  while (signIn && !signIn->Completed()) {
    co_yield NextFrame();
  }
  // The token tells, where the account would not: a session that the sign-in opens and loses at once takes
  // the account with it, but leaves the token that the services gave.
  signedInAgain = IsValid(PlatformProvider::Token());
  if (!signedInAgain) co_return;
  // The session opens only after the sign-in has ended, and then either opens or ends again.
  const int endingsBefore = endings;
  constexpr double kLongestOpening = 10;
  const auto session = Finder::TryFind<SessionProvider>();
  co_yield WaitWhile([&] { return session && !session->Initialized() && endings == endingsBefore; },
                     kLongestOpening);
}

Routine DisconnectedMenuAlert::reconnectOrAlert(Reason why) {
  // The session reads as open until it has told all its listeners.
  co_yield NextFrame();
  signedInAgain = false;
  if (why != Reason::DuplicateLogin) {
    co_yield signInAgain();
  }
  if (SessionProvider::Find().Initialized()) co_return;
  // The lobby's own connection goes down with the services too, and its error closes the list: the player has
  // been told once. The list looks at its connection only every quarter of a second, so it may also be first.
  constexpr double kSameLossSeconds = 2;
  if (!IsAListOpen() || (lobbyLossToldAt && *lobbyLossToldAt >= lostAt - kSameLossSeconds)) co_return;
  if (signedInAgain) {
    // Signing in again worked: it is the lobby that cannot be reached, and a sign-in would not help.
    reason->SetText(L::LT("rankedselect.errors.connectfailed"));
  } else {
    SetReason(why);
  }
  co_yield comeIn();
}

Routine DisconnectedMenuAlert::comeIn() {
  comingIn = true;
  const ScopeExit arrived([this] { comingIn = false; });
  Top()->Goto(*this);
  // A way in that something else took over must not keep the list quiet for good.
  constexpr double kLongestWayIn = 2;
  co_yield WaitWhile([this] { return !Visible(); }, kLongestWayIn);
}

}  // namespace qiv::src::menus
