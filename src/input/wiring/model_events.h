#pragma once

#include <optional>

#include "data/subscriptions/subscriber.h"
#include "data/subscriptions/versioned_view.h"
#include "foundation/ids/ids.h"
#include "input/ui_names.h"
#include "input/versioned_parent_transform.h"

// The match client and its view layer define these.
namespace hfi::core::match {
/// A selection that is offered as a list of entities.
class IEntityListSelection;
/// The client's mirror of one entity of a match.
class EntityComponent;
}  // namespace hfi::core::match

namespace hfi::core {

using EngineEventArchID = Event<const Tessel::utils::ids::ArchetypeID&>;
using EngineEventForDataComp = Event<const std::shared_ptr<data::composition::DataComposition>&>;
using EngineEventEntityListSelection = Event<const Ref<match::IEntityListSelection>&>;
using EngineEventForEntityComp = Event<const Ref<match::EntityComponent>&>;

}  // namespace hfi::core

namespace hfi::core::input {

/// Raises an event in each frame in which its model's version is not the one last seen, which starts at 0.
template <class T>
class EventsForVersionedModelChange : public Component {
 public:
  virtual const T& Model() const = 0;

  Event<> onVersionChanged;

 private:
  void Update() override {
    if (const std::uint64_t version = Model().Version(); std::exchange(*cachedVersion, version) != version) {
      onVersionChanged.Invoke();
    }
  }

  Transient<std::uint64_t> cachedVersion;
};

class EventsForVersionedParentTransformChange
    : public EventsForVersionedModelChange<VersionedParentTransform> {
 public:
  const VersionedParentTransform& Model() const override { return *versionedTransform; }

  Ref<VersionedParentTransform> versionedTransform;
};

/// Something that shows one page of several.
class IPaginatedDisplay : public virtual Tessel::utils::IVersionedModel {
 public:
  virtual bool CanDecrementDisplay() const = 0;
  virtual bool CanIncrementDisplay() const = 0;
  virtual void Event_DecrementDisplay() = 0;
  virtual void Event_IncrementDisplay() = 0;
};

/// Tells whether the paginated display on its object can turn back and on: at first, and on each change.
class EventsForCanPageDisplay : public VersionedView<IPaginatedDisplay, Ref<IPaginatedDisplay>> {
 public:
  EngineEventBool onCanDecrement;
  EngineEventBool onCanIncrement;

 private:
  void Start() override;
  void dirtyUpdate() override;

  Transient<std::optional<bool>> cachedCanDecrement;
  Transient<std::optional<bool>> cachedCanIncrement;
};

/// Passes its provider's composition on when asked to; null before the first has arrived.
class DataCompositionEvents : public SubscriberBase {
 public:
  void Event_FireEvent() const;

  EngineEventForDataComp dataCompositionEvents;
};

}  // namespace hfi::core::input
