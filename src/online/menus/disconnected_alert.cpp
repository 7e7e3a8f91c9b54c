/*
 * Tells the player that the session broke off during an online match and leads back to the menus.
 * Start subscribes to the session, onDisconnected decides whether the alert is due, and Ok starts
 * the way back through a fade, a scene change and the sign-in form.
 */
#include "online/menus/disconnected_alert.h"

#include "foundation/text/l.h"
#include "online/account/login_form.h"
#include "online/games/continue_game_menu.h"
#include "online/games/match_hooks.h"
#include "online/menus/game_select_menu.h"
#include "runtime/ui/label.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/scenes/scene_transition.h"

namespace qiv::src::menus {
namespace {

using hfi::core::match::MatchType;
using hfi::core::session::SessionProvider;
using Reason = DisconnectedAlert::Reason;

bool IsOfflineMatch(MatchType type) {
  return type == MatchType::Tutorial || type == MatchType::Solo || type == MatchType::PassAndPlay;
}

}  // namespace

// Returns null for a reason without a text, such as Logout; SetReason then leaves the label as it
// is.
const char* DisconnectReasonKey(Reason why) {
  switch (why) {
    case Reason::UNKNOWN:
      return "disconnect.defaultReason";
    case Reason::Error:
      return "disconnect.serverError";
    case Reason::DuplicateLogin:
      return "disconnect.duplicateLogin";
    case Reason::Timeout:
      return "disconnect.timeout";
    default:
      return nullptr;
  }
}

void DisconnectedAlert::SetReason(Reason why) {
  if (const char* key = DisconnectReasonKey(why)) {
    reason->SetText(L::LT(key));
  }
}

void DisconnectedAlert::Start() {
  const auto match = Finder::TryFind<online::IMatchModel>();
  if (!match || IsOfflineMatch(match->GetMatchType())) return;
  session = Finder::TryFind<SessionProvider>();
  if (session) {
    session->AddListener<SessionProvider::Disconnected>(this, &DisconnectedAlert::onDisconnected);
  }
}

void DisconnectedAlert::OnDestroy() {
  // Null when Start found no session or had no reason to listen.
  if (session) {
    session->RemoveListeners(this);
  }
}

void DisconnectedAlert::onDisconnected(const SessionProvider::Disconnected& event) {
  // The match may have been set up after the scene started, or be gone with the scene that it was in.
  const auto match = Finder::TryFind<online::IMatchModel>();
  // Narrower than the test in Start: only PBM and Friend matches raise the alert. A logout is not
  // reported either.
  const bool playedOnline =
      match && (match->GetMatchType() == MatchType::PBM || match->GetMatchType() == MatchType::Friend);
  if (!playedOnline || event.reason == Reason::Logout) return;

  SetReason(event.reason);
  CommandUtil::Execute(Show());
}

void DisconnectedAlert::Ok() {
  // Back to normal speed before the fade and the scene change begin.
  Time::SetTimeScale(1);
  Hide();
  CommandUtil::Execute(returnToMenus());
}

Routine DisconnectedAlert::returnToMenus() {
  co_yield AmberCameraFade::GetFadeToBlack();
  co_yield Make<ChangeScene>(SceneNames::Menus());
  // Can only be looked up after the scene change, since it belongs to the menus. Its Show is
  // started without being waited for, so the routine goes straight on to the sign-in form.
  auto& menu = Finder::FindOrThrow<GameSelectMenu>();
  CommandUtil::Execute(menu.Show());
  // Once signed in again, the player lands among the running games, the match that was left among them. The
  // menus may not have shown a dialog yet.
  const Ref<DialogRenderer> top = Top() ? Top() : Ref<DialogRenderer>(&menu);
  top->Goto<LoginForm>().ThenContinueTo<ContinueGameMenu>();
  // Makes the fade start from full black, with the dialogs already requested behind it.
  AmberCameraFade::JumpToBlack();
  co_yield AmberCameraFade::GetFadeFromBlack();
}

}  // namespace qiv::src::menus
