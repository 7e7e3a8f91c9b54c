#pragma once

#include "serialization/wire_vocabulary.h"

namespace qiv::challenges {

/// A number for each challenge id.
using ProgressByID = OrderedMap<int, int>;

struct SyncChallengeData {
  int key = 0;
  int value = 0;

  void Describe(MemberList& members) { members.Add("key", key).Add("value", value); }
};

/// To the challenge service it carries the gains since the last one; from there, the whole progress.
struct SyncChallenges : JsonMessage {
  std::vector<SyncChallengeData> progress;
  int Level = 0;

  SyncChallenges() = default;
  SyncChallenges(const ProgressByID& values, int level) : Level(level) {
    for (const auto& [id, value] : values) {
      progress.push_back({id, value});
    }
  }

  void Describe(MemberList& members) override { members.Add("progress", progress).Add("level", Level); }
};

/// Sets the progress that the service holds.
struct ResetChallenges : JsonMessage {
  ProgressByID progress;
  int Level = 0;

  void Describe(MemberList& members) override { members.Add("progress", progress).Add("level", Level); }
};

struct SyncChallengesSuccess : NetworkMessageEvent {};

}  // namespace qiv::challenges
