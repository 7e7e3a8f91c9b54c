/*
 * Keeps a local set of the queues the account waits in, in step with a web service. Joining
 * changes the set before the request is sent, leaving only after it has succeeded, and each change
 * goes through methods that raise OnQueueUpdated. A separate set of game and turn pairs tells new
 * turn notices from repeated ones.
 */
#include "online/matchmaking/play_queue.h"

#include <boost/describe/enum_to_string.hpp>

#include "content/web/post_requests.h"
#include "engine/app/client_version.h"
#include "platform/vocabulary.h"
#include "runtime/device/application.h"
#include "storage/settings/prefs.h"

namespace amber::matchMaking {
namespace {

using namespace hfi::core::networking::commands;

// A value missing from BOOST_DESCRIBE_ENUM gives an empty name, so a new queue has to be added
// there as well as to the enum.
std::string NameOf(enums::QueueName queue) { return boost::describe::enum_to_string(queue, ""); }

bool HasService() { return !Prefs().MatchmakingURL.Get().empty(); }

// Address and path are joined as they stand, so any separator has to be part of the setting.
std::shared_ptr<HttpPostRequest> Post(const std::string& path, std::string body) {
  // The service expects this type for every body, JSON included.
  return Make<HttpPostRequest>(Prefs().MatchmakingURL.Get() + path,
                               UploadHandler{std::move(body), "text/html; charset=utf-8"},
                               WebRequestOptions{.headers = PlatformProvider::TokenHeaders()});
}

}  // namespace

Routine PlayQueue::RefreshQueueList() {
  if (!HasService()) co_return;
  const std::string queueName = NameOf(enums::QueueName::PBMTwoPlayer);
  const auto request = Post("isinqueue", queueName);
  co_yield request;
  // A failed request says nothing about the queue, so the list and the initialized state stay as
  // they were.
  if (request->Status().Failed()) co_return;
  SetInitialized(true);
  if (request->Response().Text() == "In Queue") {
    AddToQueues(queueName);
  } else {
    RemoveFromQueues(queueName);
  }
}

void PlayQueue::RequestQueueMatch(enums::QueueName queue) {
  if (!HasService()) return;
  const std::string queueName = NameOf(queue);
  // Has to be read before the queue is added. If a repeated request fails, a queue that was
  // already listed then stays listed.
  const bool wasListed = ContainsQueue(queueName);
  AddToQueues(queueName);
  CommandUtil::Execute(join(this, queueName, wasListed));
}

// Static, with parameters taken by value, because the routine goes on after its caller has
// returned. The object may be gone once the request ends, hence the test of self.
Routine PlayQueue::join(Ref<PlayQueue> self, std::string queueName, bool wasListed) {
  const JsonValue participant{{"queueName", queueName},
                              {"clientVersion", ClientVersion::Version()},
                              {"clientPlatform", ToString(runtime::Application::Platform())}};
  const auto request = Post("addparticipant", Tessel::json::JSON::ToJSON(participant));
  co_yield request;
  if (self && request->Status().Failed() && !wasListed) {
    self->RemoveFromQueues(queueName);
  }
}

void PlayQueue::RequestLeaveQueue(const std::string& queueName) {
  if (HasService()) {
    CommandUtil::Execute(leave(this, queueName));
  }
}

Routine PlayQueue::leave(Ref<PlayQueue> self, std::string queueName) {
  const auto request = Post("removeparticipant", queueName);
  co_yield request;
  if (self && request->Status().Succeeded()) {
    self->RemoveFromQueues(queueName);
  }
}

// Replaces the whole set, dropping duplicates, and raises one event for all the names.
void PlayQueue::SetupQueueList(const std::vector<std::string>& queueNames) {
  queues = {queueNames.begin(), queueNames.end()};
  SetInitialized(true);
  OnQueueUpdated.Invoke();
}

void PlayQueue::AddToQueues(const std::string& queueName) {
  queues.insert(queueName);
  OnQueueUpdated.Invoke();
}

void PlayQueue::RemoveFromQueues(const std::string& queueName) {
  queues.erase(queueName);
  OnQueueUpdated.Invoke();
}

bool PlayQueue::ReceivedPBMTurnReady(const Tessel::messages::PBMTurnReady& message) {
  return turnPlayed.emplace(message.gameID, message.turnNumber).second;
}

// Shares its entry with SetTurnPlayed and ResetTurnPlayed: after the former this returns false for
// that game, after the latter true once more.
bool PlayQueue::ReceivedPBMMatchFound(const Tessel::messages::PBMMatchFound& message) {
  return turnPlayed.emplace(message.gameID, 0).second;
}

}  // namespace amber::matchMaking
