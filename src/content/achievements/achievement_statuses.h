#pragma once

#include "content/achievements/achievements.h"
#include "data/subscriptions/data_provider.h"

namespace hfi::core::achievements {

/// The player's progress towards one achievement, for reading.
class AchievementStatus : public Tessel::utils::VersionedModel {
 public:
  const std::shared_ptr<AchievementComponent>& Achievement() const { return achievement; }
  /// What `Current` was before its last change.
  int Previous() const { return previous; }
  int Current() const { return current; }
  int Max() const { return max; }
  bool IsCompleted() const { return current >= max; }

 protected:
  AchievementStatus(std::shared_ptr<AchievementComponent> achievement, int current, int max)
      : achievement(std::move(achievement)), current(current), max(max) {}

  std::shared_ptr<AchievementComponent> achievement;
  int previous = 0;
  int current;
  int max;
};

/// The same for its owner. Setting the value that is already there changes nothing.
class MutableAchievementStatus : public AchievementStatus {
 public:
  MutableAchievementStatus(std::shared_ptr<AchievementComponent> achievement, int current, int max)
      : AchievementStatus(std::move(achievement), current, max) {}

  void SetCurrent(int value);
  void SetMax(int value);
  const AchievementStatus& AsReadOnly() const { return *this; }
};

/// The player's progress by achievement. Its version moves when the set does; each status has its own.
class AchievementStatuses : public DataProvider, public data::IAsyncDataBase {
 public:
  using MutableStatuses = OrderedMap<AchievementID, std::shared_ptr<MutableAchievementStatus>>;
  using Statuses = ReadOnlyDictionary<AchievementID, std::shared_ptr<const AchievementStatus>>;

  static AchievementStatuses& Find() { return Finder::FindOrThrow<AchievementStatuses>(); }

  bool Initialized() const override { return DataProvider::Initialized(); }
  /// The source of the `Achievements` loads both.
  void Request() override { Achievements::Find().Request(); }

  /// Throws InvalidOperationException when already initialized.
  void Initialize(MutableStatuses data);
  void Clear();

  /// These three throw InvalidOperationException unless initialized, and KeyNotFoundException for an unknown
  /// id.
  Statuses All() const;
  void ProgressAchievement(const AchievementID& id, int current) { statusOf(id).SetCurrent(current); }
  void CompleteAchievement(const AchievementID& id);

 private:
  void requireInitialized() const;
  MutableAchievementStatus& statusOf(const AchievementID& id) const;

  MutableStatuses deepMutableStatuses;
  Statuses statuses;
};

}  // namespace hfi::core::achievements
