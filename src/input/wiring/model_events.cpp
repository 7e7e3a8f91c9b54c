#include "input/wiring/model_events.h"

namespace hfi::core::input {
namespace {

void ReportChange(bool value, std::optional<bool>& cached, const EngineEventBool& event) {
  if (std::exchange(cached, value) != value) {
    event.Invoke(value);
  }
}

}  // namespace

void EventsForCanPageDisplay::Start() {
  SetModel(GetComponent<IPaginatedDisplay>());
  VersionedView::Start();
}

void EventsForCanPageDisplay::dirtyUpdate() {
  ReportChange(Model()->CanDecrementDisplay(), *cachedCanDecrement, onCanDecrement);
  ReportChange(Model()->CanIncrementDisplay(), *cachedCanIncrement, onCanIncrement);
}

void DataCompositionEvents::Event_FireEvent() const {
  // A listener may give the provider other data, which the listeners after it are not meant to get.
  const auto composition = Data();
  dataCompositionEvents.Invoke(composition);
}

}  // namespace hfi::core::input
