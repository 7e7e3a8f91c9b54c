#pragma once

#include <string>

#include "foundation/vocabulary.h"

// Scores grow by events. Each is counted in the player's preferences first, so that none is lost offline.
namespace platformCore::scoreboard {

/// Counts one occurrence of an event for the account.
class RecordScoreboardEvent : public Command {
 public:
  RecordScoreboardEvent(std::string eventName, int delta, std::string account, std::string serviceURL,
                        std::string product, bool flushWhenDone);

 private:
  Routine execute() override;

  std::string eventName;
  int delta;
  std::string account;
  std::string serviceURL;
  std::string product;
  bool flushWhenDone;
};

/// Posts the account's counted occurrences one by one, once its earlier flush has ended. Those that do not
/// arrive stay counted, and so do all while the token held is not the account's.
class FlushScoreboardEvents : public Command {
 public:
  FlushScoreboardEvents(std::string account, std::string serviceURL, std::string product);

 private:
  Routine execute() override;
  Routine postEach(std::string eventName, int delta, int count);

  std::string account;
  std::string serviceURL;
  std::string product;
};

/// Posts one occurrence. An answer below 500 counts as delivered, since asking again would not change it.
class PostScoreboardEvent : public FailableCommand {
 public:
  PostScoreboardEvent(std::string token, std::string serviceURL, std::string product, std::string eventName,
                      int delta);

 private:
  Routine execute() override;

  std::string token;
  std::string serviceURL;
  std::string product;
  std::string eventName;
  int delta;
};

}  // namespace platformCore::scoreboard
