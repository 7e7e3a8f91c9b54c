#pragma once

#include "serialization/wire_vocabulary.h"

/// One account's place on a board.
struct LeaderBoardEntry {
  std::optional<AccountID> accountID;
  std::optional<std::string> username;
  int rank = 0;
  std::optional<std::string> displayRank;
  double score = 0;
  std::optional<std::string> region;
  int movement = 0;
  std::optional<StringMap> attributes;

  void Describe(MemberList& members) {
    members.Add("accountID", accountID)
        .Add("username", username)
        .Add("rank", rank)
        .Add("displayRank", displayRank)
        .Add("score", score)
        .Add("region", region)
        .Add("movement", movement)
        .Add("attributes", attributes);
  }
};

/// Answers GetLeaderBoardRankings, by board name.
struct LeaderBoardRankings : NetworkMessageEvent {
  std::optional<OrderedMap<std::string, std::vector<LeaderBoardEntry>>> entries;

  void Describe(MemberList& members) override { members.Add("entries", entries); }
};

namespace hfi::core::data::leaderboards {

/// Asks for the top of each board.
struct GetLeaderBoardRankings : JsonMessage {
  std::optional<std::vector<std::string>> boardNames;
  int count = 0;

  void Describe(MemberList& members) override { members.Add("boardNames", boardNames).Add("count", count); }
};

/// Asks for the places around the sender's own.
struct GetUserRankingView : JsonMessage {
  std::optional<std::vector<std::string>> boardNames;
  int above = 0;
  int below = 0;

  void Describe(MemberList& members) override {
    members.Add("boardNames", boardNames).Add("above", above).Add("below", below);
  }
};

/// Answers GetUserRankingView, by board name.
struct LeaderBoardUserRankings : NetworkMessageEvent {
  std::optional<OrderedMap<std::string, std::vector<LeaderBoardEntry>>> entries;

  void Describe(MemberList& members) override { members.Add("entries", entries); }
};

/// Answers either request when it fails.
struct LeaderBoardQueryFailed : NetworkMessageEvent {
  std::optional<std::string> error;

  void Describe(MemberList& members) override { members.Add("error", error); }
};

}  // namespace hfi::core::data::leaderboards
