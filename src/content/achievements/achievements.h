/*
 * Defines what an achievement is and where definitions come from. Achievements is the component
 * that callers find, but it holds no definitions itself: it forwards each request to the
 * IAchievementSource given to SetSource. A source must therefore be set before anything but
 * Initialized is called.
 */
#pragma once

#include "data/composition/data_composition.h"
#include "data/versioned/read_only_dictionary.h"
#include "foundation/lookup/finder.h"
#include "serialization/attributes/attributes.h"
#include "serialization/session/async_data.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::achievements {

using Tessel::attributes::ReadOnlyAttributes;

// Passing itself to IDKind makes this a type of its own, so an achievement's ID cannot be mixed up
// with another kind.
struct AchievementID : Tessel::utils::ids::IDKind<AchievementID> {
  using IDKind::IDKind;
};

/// An achievement as messages carry it.
struct SerializableAchievement {
  AchievementID achievementID;
  LocalizableText name;
  ReadOnlyAttributes attributes;

  void Describe(MemberList& members);
};

/// The definition of one achievement. Its clones share its attributes.
class AchievementComponent : public DataComponent {
 public:
  AchievementComponent(AchievementID achievementID, LocalizableText name, ReadOnlyAttributes attributes);

  const AchievementID& GetAchievementID() const { return achievementID; }
  const LocalizableText& Name() const { return name; }
  const ReadOnlyAttributes& Attributes() const { return attributes; }

  std::shared_ptr<DataComponent> Clone() const override;

 private:
  AchievementID achievementID;
  LocalizableText name;
  ReadOnlyAttributes attributes;
};

// Turns the message form into a component. It is separate from loading, so code that only builds
// components need not depend on a whole source.
class IAchievementFactory {
 public:
  virtual ~IAchievementFactory() = default;
  virtual std::shared_ptr<AchievementComponent> Create(const SerializableAchievement& achievement) = 0;
};

using AchievementMap = ReadOnlyDictionary<AchievementID, std::shared_ptr<AchievementComponent>>;

/// Loads the definitions, and along with them fills the AchievementStatuses.
class IAchievementSource : public virtual Tessel::utils::IVersionedModel,
                           public data::IAsyncDataBase,
                           public IAchievementFactory {
 public:
  virtual AchievementMap All() const = 0;
};

/// The achievements that the server defines. All but `Initialized` throw without a source.
class Achievements : public Component,
                     public virtual Tessel::utils::IVersionedModel,
                     public data::IAsyncDataBase {
 public:
  static Achievements& Find() { return Finder::FindOrThrow<Achievements>(); }

  // Replaces any earlier source. Passing null takes the source away, after which Initialized is
  // false and the other calls throw again.
  void SetSource(std::shared_ptr<IAchievementSource> value) { *source = std::move(value); }

  // The null test comes first, so this can be polled before a source is set and simply answers
  // false.
  bool Initialized() const override { return *source && (*source)->Initialized(); }
  // The number belongs to the source, so one remembered from before SetSource says nothing about
  // the new source's definitions.
  std::uint64_t Version() const override { return requireSource().Version(); }
  void Request() override { requireSource().Request(); }

  AchievementMap All() const { return requireSource().All(); }
  std::shared_ptr<AchievementComponent> Create(const SerializableAchievement& achievement);

 private:
  IAchievementSource& requireSource() const;

  Transient<std::shared_ptr<IAchievementSource>> source;
};

}  // namespace hfi::core::achievements
