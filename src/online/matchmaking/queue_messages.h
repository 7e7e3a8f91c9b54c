/*
 * Declares the messages about match-making queues, and a command that finishes without doing
 * anything. Each Describe ties the names used in the message to the members. Requests derive from
 * JsonMessage and notices to be handled from NetworkMessageEvent. Fields are optional, so one that
 * was never set differs from an empty one.
 */
#pragma once

#include "foundation/vocabulary.h"
#include "serialization/wire_vocabulary.h"

namespace qiv::src::matchMaking::messages {

// An element of QueueList and not a message of its own, so it has no base and its Describe
// overrides nothing.
struct QueueInformation {
  std::optional<std::string> name;
  std::optional<StringMap> options;

  void Describe(MemberList& members) { members.Add("name", name).Add("options", options); }
};

/// The queues that a server offers.
struct QueueList : NetworkMessageEvent {
  std::optional<std::vector<QueueInformation>> queues;

  void Describe(MemberList& members) override { members.Add("queues", queues); }
};

struct GetQueuesAccountIsIn : JsonMessage {};

struct LeaveSpecificQueue : JsonMessage {
  std::optional<std::string> queueName;

  // Declared because the constructor below would otherwise suppress the default one.
  LeaveSpecificQueue() = default;
  explicit LeaveSpecificQueue(std::string queueName) : queueName(std::move(queueName)) {}

  void Describe(MemberList& members) override { members.Add("queueName", queueName); }
};

struct SpecificQueueLeft : NetworkMessageEvent {
  std::optional<std::string> queueName;

  void Describe(MemberList& members) override { members.Add("queueName", queueName); }
};

struct MatchQueuePlayerEntered : NetworkMessageEvent {
  std::optional<AccountID> accountID;

  void Describe(MemberList& members) override { members.Add("accountID", accountID); }
};

/// Takes the message, so that it does not count as unhandled; nothing has to be done about it.
class MatchQueuePlayerEnteredCommand : public Command {
 public:
  explicit MatchQueuePlayerEnteredCommand(const MatchQueuePlayerEntered& /*message*/) {}

  static std::shared_ptr<Command> FromMessage(const MatchQueuePlayerEntered& message) {
    return Make<MatchQueuePlayerEnteredCommand>(message);
  }

 private:
  // The co_return makes this a coroutine that ends at once; an empty body would return no Routine.
  Routine execute() override { co_return; }
};

}  // namespace qiv::src::matchMaking::messages
