#pragma once

#include <boost/describe/enum.hpp>

#include <set>

#include "data/subscriptions/data_provider.h"
#include "foundation/vocabulary.h"
#include "serialization/messages/matchmaking.h"

namespace amber::matchMaking {

namespace enums {

/// The service knows the queues by these names.
enum class QueueName {
  AmberSinglePlayer,
  AmberOneVsOne,
  AmberCasualOneVsOne,
  PBMTwoPlayer,
  PBMThreePlayer,
  PBMFourPlayer,
  PBMTwoPlayerExpansion,
  PBMThreePlayerExpansion,
  PBMFourPlayerExpansion,
};
BOOST_DESCRIBE_ENUM(QueueName, AmberSinglePlayer, AmberOneVsOne, AmberCasualOneVsOne, PBMTwoPlayer,
                    PBMThreePlayer, PBMFourPlayer, PBMTwoPlayerExpansion, PBMThreePlayerExpansion,
                    PBMFourPlayerExpansion)

}  // namespace enums

/// The match-making queues that the account waits in, as far as this app knows, and the turns of which the
/// player has been told. Without a match-making service the requests do nothing.
class PlayQueue : public DataProvider {
 public:
  /// Asks whether the account is in the two-player queue.
  Routine RefreshQueueList();
  /// Lists the queue at once, and takes it off again if the service does not confirm it.
  void RequestQueueMatch(enums::QueueName queue);
  /// The queue stays listed until the service has confirmed.
  void RequestLeaveQueue(const std::string& queueName);
  void RequestOfflineMatch() {}

  const std::set<std::string>& Queues() const { return queues; }
  bool ContainsQueue(const std::string& queueName) const { return queues.contains(queueName); }
  void SetupQueueList(const std::vector<std::string>& queueNames);
  void AddToQueues(const std::string& queueName);
  void RemoveFromQueues(const std::string& queueName);

  /// True the first time for a game and turn. A found match counts as its turn 0.
  bool ReceivedPBMTurnReady(const Tessel::messages::PBMTurnReady& message);
  bool ReceivedPBMMatchFound(const Tessel::messages::PBMMatchFound& message);
  /// These two concern turn 0 only.
  void SetTurnPlayed(const std::optional<GameID>& gameID) { turnPlayed.emplace(gameID, 0); }
  void ResetTurnPlayed(const std::optional<GameID>& gameID) { turnPlayed.erase({gameID, 0}); }

  Event<> OnQueueUpdated;

 private:
  static Routine join(Ref<PlayQueue> self, std::string queueName, bool wasListed);
  static Routine leave(Ref<PlayQueue> self, std::string queueName);

  std::set<std::string> queues;
  std::set<std::pair<std::optional<GameID>, int>> turnPlayed;
};

}  // namespace amber::matchMaking
