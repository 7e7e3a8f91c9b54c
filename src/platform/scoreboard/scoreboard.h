#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ids/ids.h"
#include "foundation/vocabulary.h"
#include "runtime/json/member_list.h"

namespace platformCore::scoreboard {

struct ScoreboardEntry {
  std::string screenname;
  int score = 0;
  int rank = 0;

  std::string ToString() const;
  void Describe(runtime::MemberList& members);
};

/// One page of a scoreboard.
struct Scoreboard {
  std::string game;
  std::vector<ScoreboardEntry> scores;

  std::string ToString() const;
  void Describe(runtime::MemberList& members);
};

/// Which page to fetch.
struct ScoreboardQuery {
  /// Across all products, whatever `product` says.
  bool global = false;
  int top = 0;
  int number = 0;
  /// The page around this player.
  std::optional<Tessel::utils::ids::AccountID> relative = {};
  /// Only these players.
  std::optional<std::vector<Tessel::utils::ids::AccountID>> friends = {};
  std::string product = {};
};

/// Reads a page; that takes no token.
class FetchScoreboard : public FailableCommand {
 public:
  FetchScoreboard(std::string serviceURL, ScoreboardQuery query)
      : serviceURL(std::move(serviceURL)), query(std::move(query)) {}

  /// Nothing until a page has been read.
  const std::optional<scoreboard::Scoreboard>& Scoreboard() const { return page; }

 private:
  Routine execute() override;
  std::string url() const;

  std::string serviceURL;
  ScoreboardQuery query;
  std::optional<scoreboard::Scoreboard> page;
};

}  // namespace platformCore::scoreboard
