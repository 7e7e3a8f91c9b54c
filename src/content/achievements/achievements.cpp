/*
 * Copies achievement definitions, names their fields for messages, and passes the making of new
 * ones to the source that was set.
 */
#include "content/achievements/achievements.h"

namespace hfi::core::achievements {

void SerializableAchievement::Describe(MemberList& members) {
  members.Add("achievementID", achievementID).Add("name", name).Add("attributes", attributes);
}

AchievementComponent::AchievementComponent(AchievementID achievementID, LocalizableText name,
                                           ReadOnlyAttributes attributes)
    : achievementID(achievementID), name(std::move(name)), attributes(std::move(attributes)) {}

std::shared_ptr<DataComponent> AchievementComponent::Clone() const {
  // The copy constructor makes a new component with the same ID and name.
  return std::make_shared<AchievementComponent>(*this);
}

std::shared_ptr<AchievementComponent> Achievements::Create(const SerializableAchievement& achievement) {
  return requireSource().Create(achievement);
}

IAchievementSource& Achievements::requireSource() const {
  // The outer dereference opens the Transient, the inner one the shared pointer, which must not be
  // null.
  if (!*source) throw InvalidOperationException("Achievements has no source.");
  return **source;
}

}  // namespace hfi::core::achievements
