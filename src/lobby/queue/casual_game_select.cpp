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

constexpr double kPollSeconds = 3;

/// The answer to joining has only the count.
struct CasualQueueStatus {
  bool InQueue = false;
  int QueuedPlayers = 0;

  void Describe(runtime::MemberList& members) {
    members.Add("in_queue", InQueue).Add("queued_players", QueuedPlayers);
  }
};

std::optional<CasualQueueStatus> ReadStatus(const WebResponseData& response) {
  if (response.Code / 100 != 2) return std::nullopt;
  return Tessel::json::JSON::Deserialize<CasualQueueStatus>(response.Text().value_or(""));
}

}  // namespace

Routine CasualGameSelect::Show() {
  co_yield DialogRenderer::Show();
  JoinCasualQueueButton->SetInteractable(false);
  LeaveCasualQueueButton->SetInteractable(false);
  LeaveCasualQueueButton->sceneObject().SetActive(false);
  polling.Stop();
  polling = StartRoutine(poll());
}

void CasualGameSelect::Hide() {
  DialogRenderer::Hide();
  polling.Stop();
}

void CasualGameSelect::JoinCasualQueue() {
  JoinCasualQueueButton->SetInteractable(false);
  StartRoutine(ask("joincasualgame", Reply::MeansQueued));
}

void CasualGameSelect::LeaveCasualQueue() {
  StartRoutine(ask("leavecasualqueue", Reply::TellsWhetherQueued));
}

Routine CasualGameSelect::poll() {
  // Going to another dialog takes this one down without `Hide`.
  while (Visible()) {
    const Failable request = ask("getcasualqueuestatus", Reply::TellsWhetherQueued);
    co_yield request;
    if (request->Status().Failed()) co_return;
    co_yield WaitForSeconds(kPollSeconds);
  }
}

Failable CasualGameSelect::ask(const std::string& endpoint, Reply reply) {
  const auto request = online::GameServiceRequest(endpoint);
  return hfi::core::commands::ThenMaybe(request, [this, reply](const HfiWebRequestCommand& answered) {
    if (const auto status = ReadStatus(answered.Response())) {
      showState(status->InQueue || reply == Reply::MeansQueued, status->QueuedPlayers);
    }
  });
}

void CasualGameSelect::showState(bool inQueue, int queuedPlayers) {
  JoinCasualQueueButton->SetInteractable(!inQueue);
  LeaveCasualQueueButton->SetInteractable(inQueue);
  LeaveCasualQueueButton->sceneObject().SetActive(inQueue);
  inQueueLabel->SetActive(inQueue);
  queueSizeLabel->SetText(std::to_string(queuedPlayers));
}

}  // namespace boardgames::menus
