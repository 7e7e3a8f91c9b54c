/*
 * Lets the player join and leave the casual queue, and shows its state while the dialog is open.
 * `Show` starts a loop that asks the service for the status, and the buttons send their own
 * requests beside it. Every usable answer ends in `showState`, which sets the buttons and labels
 * together; an unusable one leaves the display as it was.
 */
#include "lobby/queue/casual_game_select.h"

#include "content/web/web_request_command.h"
#include "foundation/commands/decorators.h"
#include "online/games/game_requests.h"
#include "runtime/json/members.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "serialization/json/json.h"

namespace boardgames::menus {
namespace {

using namespace hfi::core::networking::commands;

// Counted from the handling of one answer to the next request, so a slow answer delays the
// following poll and requests do not pile up.
constexpr double kPollSeconds = 3;

/// Both members are needed: an answer without one of them says nothing.
struct CasualQueueStatus {
  std::optional<bool> InQueue;
  std::optional<int> QueuedPlayers;

  void Describe(runtime::MemberList& members) {
    members.Add("in_queue", InQueue).Add("queued_players", QueuedPlayers);
  }
  bool IsWhole() const { return InQueue.has_value() && QueuedPlayers.has_value(); }
};

/// Whoever has asked to join is queued.
struct JoinedCasualQueue {
  std::optional<int> QueuedPlayers;

  void Describe(runtime::MemberList& members) { members.Add("queued_players", QueuedPlayers); }
  bool IsWhole() const { return QueuedPlayers.has_value(); }
};

/// None unless the request has succeeded with a whole record.
template <class Reply>
std::optional<Reply> ReplyOf(const HfiWebRequestCommand& request) {
  const WebResponseData& response = request.Response();
  // Integer division keeps the class of the status code: 204 gives 2 and passes, 302 gives 3 and
  // does not.
  if (response.Code / 100 != 2) return std::nullopt;
  auto reply = Tessel::json::JSON::Deserialize<Reply>(response.Text().value_or(""));
  return reply && reply->IsWhole() ? reply : std::nullopt;
}

}  // namespace

Routine CasualGameSelect::Show() {
  co_yield DialogRenderer::Show();
  // Whether the player is queued is not known yet, so neither button can be used until an answer
  // has come.
  JoinCasualQueueButton->SetInteractable(false);
  LeaveCasualQueueButton->SetInteractable(false);
  LeaveCasualQueueButton->sceneObject().SetActive(false);
  active = true;
  // A loop from an earlier `Show` may still be waiting; without this, two would poll side by side.
  polling.Stop();
  polling = StartRoutine(poll());
}

void CasualGameSelect::Hide() {
  DialogRenderer::Hide();
  // Does not stop the loop, which sees the flag after its next answer and ends itself.
  active = false;
}

void CasualGameSelect::JoinCasualQueue() {
  // Prevents a second request while the first is under way. `showState` sets the button anew with
  // the next usable answer.
  JoinCasualQueueButton->SetInteractable(false);
  send("joincasualgame", &CasualGameSelect::HandleJoinCasualQueue);
}

void CasualGameSelect::LeaveCasualQueue() {
  send("leavecasualqueue", &CasualGameSelect::HandleLeaveCasualQueue);
}

void CasualGameSelect::HandleCasualQueueStatus(const Request& request) {
  if (const auto status = ReplyOf<CasualQueueStatus>(request)) {
    showState(*status->InQueue, *status->QueuedPlayers);
  }
}

void CasualGameSelect::HandleJoinCasualQueue(const Request& request) {
  if (const auto joined = ReplyOf<JoinedCasualQueue>(request)) {
    // The answer to joining carries no queue flag, so being queued follows from its success.
    showState(/*inQueue=*/true, *joined->QueuedPlayers);
  }
}

// Leaving is answered with a full status, so the display follows what the service reports and does
// not assume that the player is out.
void CasualGameSelect::HandleLeaveCasualQueue(const Request& request) { HandleCasualQueueStatus(request); }

Routine CasualGameSelect::poll() {
  while (true) {
    const auto request = online::GameServiceRequest("getcasualqueuestatus");
    co_yield request;
    // A failed request ends the polling until the dialog is shown again.
    if (request->Status().Failed()) co_return;
    HandleCasualQueueStatus(*request);
    // Going to another dialog takes this one down without `Hide`.
    if (!active || !Visible()) co_return;
    co_yield WaitForSeconds(kPollSeconds);
  }
}

void CasualGameSelect::send(const std::string& endpoint, void (CasualGameSelect::*handle)(const Request&)) {
  StartRoutine(
      hfi::core::commands::ThenMaybe(online::GameServiceRequest(endpoint),
                                     [this, handle](const Request& answered) { (this->*handle)(answered); }));
}

void CasualGameSelect::showState(bool inQueue, int queuedPlayers) {
  JoinCasualQueueButton->SetInteractable(!inQueue);
  LeaveCasualQueueButton->SetInteractable(inQueue);
  LeaveCasualQueueButton->sceneObject().SetActive(inQueue);
  inQueueLabel->SetActive(inQueue);
  queueSizeLabel->SetText(std::to_string(queuedPlayers));
}

}  // namespace boardgames::menus
