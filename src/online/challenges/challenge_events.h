#pragma once

#include "runtime/json/members.h"
#include "runtime/vocabulary.h"

namespace qiv::challenges {

/// Something that happened in a game, and that a challenge may count.
struct ChallengeEvent {
  virtual ~ChallengeEvent() = default;

  /// Both throw when the scene has no `OfflineChallenges`. The first counts only in a match that does.
  void Fire() const;
  void FireWithoutCheck() const;
  virtual std::string ToString() const;

  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }
};

/// Commits what was scored since the last one.
struct SaveProgressEvent : ChallengeEvent {};
/// Drops what was scored since the last save.
struct RevertProgressEvent : ChallengeEvent {};
struct MatchEndedEvent : ChallengeEvent {};

struct CampaignGameFinishedEvent : ChallengeEvent {
  CampaignGameFinishedEvent(bool youWon, std::string scenario)
      : youWon(youWon), scenario(std::move(scenario)) {}
  std::string ToString() const override;

  bool youWon;
  std::string scenario;
};

/// Watches a whole match, and fires itself at the end if its condition was met. Its state is saved.
struct ComplexEvent : ChallengeEvent {
  explicit ComplexEvent(int eventID) : EventID(eventID) {}

  virtual void Process(const ChallengeEvent& event) = 0;
  virtual runtime::JsonValue SavedState() const = 0;
  /// What the state lacks stays as it is.
  virtual void Restore(const runtime::JsonValue& state) = 0;

  int EventID;
};

/// Fires at the end of a match in which no T happened.
template <std::derived_from<ChallengeEvent> T>
struct MatchEndedWithoutEvent : ComplexEvent {
  using ComplexEvent::ComplexEvent;

  void Process(const ChallengeEvent& event) override {
    if (event.As<T>()) {
      failed = true;
    } else if (!failed && event.As<MatchEndedEvent>()) {
      Fire();
    }
  }
  runtime::JsonValue SavedState() const override { return {{"failed", failed}}; }
  void Restore(const runtime::JsonValue& state) override { failed = state.value("failed", failed); }

  bool failed = false;
};

/// Fires at the end of a match in which T happened at least a number of times.
template <std::derived_from<ChallengeEvent> T>
struct NEventsInOneGameEvent : ComplexEvent {
  NEventsInOneGameEvent(int eventID, int number) : ComplexEvent(eventID), numberLeft(number) {}

  void Process(const ChallengeEvent& event) override {
    if (event.As<T>()) {
      --numberLeft;
    }
    if (numberLeft < 1 && event.As<MatchEndedEvent>()) {
      Fire();
    }
  }
  runtime::JsonValue SavedState() const override { return {{"numberLeft", numberLeft}}; }
  void Restore(const runtime::JsonValue& state) override {
    numberLeft = state.value("numberLeft", numberLeft);
  }

  int numberLeft;
};

}  // namespace qiv::challenges
