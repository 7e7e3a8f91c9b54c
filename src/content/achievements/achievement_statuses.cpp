/*
 * Keeps the player's progress in two maps over the same status objects: a mutable one for changes
 * made here, and a read-only one for callers. Initialize fills both, Clear empties both, and reads
 * and changes in between go through requireInitialized.
 */
#include "content/achievements/achievement_statuses.h"

namespace hfi::core::achievements {

void MutableAchievementStatus::SetCurrent(int value) {
  if (value == current) return;
  // Going from 3 to 5 leaves previous at 3; setting 5 again returns above, so previous stays 3 and
  // no new version is announced.
  previous = std::exchange(current, value);
  markDirty();
}

void MutableAchievementStatus::SetMax(int value) {
  if (value == max) return;
  max = value;
  markDirty();
}

void AchievementStatuses::Initialize(MutableStatuses data) {
  if (Initialized()) throwMisused(ALREADY_INITIALIZED);
  // Built before any field changes, so a missing status throws and leaves the object
  // uninitialized.
  Statuses::Entries views;
  for (const auto& [id, status] : data) {
    if (!status) throw ArgumentException("The achievement " + id.ToString() + " has no status.");
    views[id] = status;
  }
  deepMutableStatuses = std::move(data);
  statuses = Statuses(std::move(views));
  SetInitialized(true);
}

void AchievementStatuses::Clear() {
  SetInitialized(false);
  deepMutableStatuses.clear();
  statuses = {};
}

AchievementStatuses::Statuses AchievementStatuses::All() const {
  requireInitialized();
  return statuses;
}

void AchievementStatuses::CompleteAchievement(const AchievementID& id) {
  MutableAchievementStatus& status = statusOf(id);
  status.SetCurrent(status.Max());
}

void AchievementStatuses::requireInitialized() const {
  if (!Initialized()) throwMisused(NOT_INITIALIZED);
}

MutableAchievementStatus& AchievementStatuses::statusOf(const AchievementID& id) const {
  requireInitialized();
  return *deepMutableStatuses.at(id);
}

}  // namespace hfi::core::achievements
