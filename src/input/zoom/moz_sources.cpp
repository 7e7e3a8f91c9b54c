/*
 * Finds out which source is being pointed at and where it lies on the screen. The watcher keeps no
 * state and looks the markup up afresh on each call. The dispatcher does keep state: long presses
 * set a flag, each update combines it with hovering, and the handler is told only when the outcome
 * changes.
 */
#include "input/zoom/moz_sources.h"

#include "engine/events/event_extensions.h"
#include "engine/raycast/screen_rects.h"
#include "foundation/lookup/finder.h"

namespace hfi::core::ui::moz {

using input::InputManager, input::InputSample;

ScreenRect MozSourceMarkupWithBounds::GetCurrentScreenRect() const {
  return RayUtil::GetLargestVisibleScreenRect(GetComponent<ComponentBounds>());
}

MozData MozProviderSourceMarkup::SourceData() const {
  const Ref<SubscriptionProvider> provider = GetComponent<SubscriptionProvider>();
  return provider ? provider->Data() : nullptr;
}

Ref<MozSourceMarkup> MozMarkupWatcher::getCurrentMozMarkupSource() const {
  const InputSample* pointer = dwellingPointer();
  if (!pointer) return nullptr;
  const auto markup = input::SceneObjectInputUtil::GetInterfaceFromSample<MozSourceMarkup>(*pointer);
  return markup && markup->IsActiveAndEnabled() ? markup : nullptr;
}

// One press wins over the cursor. Two or more presses give null even while there is a cursor, so
// no markup is reported then.
const InputSample* MozMarkupWatcher::dwellingPointer() const {
  InputManager& input = InputManager::Find();
  if (input.Presses().size() == 1) return &input.Presses().front()->Current();
  return input.Presses().empty() && input.Cursor() ? &*input.Cursor() : nullptr;
}

namespace cameraspace {

ScreenRect MozInputDispatcherCamSpace::GetCurrentScreenRect() const {
  return RayUtil::GetLargestVisibleScreenRect(GetComponent<ComponentBounds>());
}

void MozInputDispatcherCamSpace::start() {
  dwell->input = Finder::TryFind<InputManager>();
  if (!dwell->input)
    throw InvalidOperationException("an InputManager is required by " + MozUtil::TextOf(*this));
  dwell->mozHandler = Finder::TryFind<IMozEventHandler>();
  if (!dwell->mozHandler) {
    throw InvalidOperationException("an IMozEventHandler is required by " + MozUtil::TextOf(*this));
  }
}

void MozInputDispatcherCamSpace::onEnable() {
  events::AddListener<input::LongPressStartedEvent>(transform(), this,
                                                    &MozInputDispatcherCamSpace::onLongPressStarted);
  // The end of any long press clears the flag, whatever its kind, since clearing an unset flag
  // changes nothing.
  events::AddListener<input::LongPressEndedEvent>(transform(), this, [this] { dwell->longPressed = false; });
}

void MozInputDispatcherCamSpace::onDisable() {
  // The stop is reported here rather than left to a later update, which a disabled component
  // cannot count on.
  setMozing(false);
  events::RemoveListeners(transform(), this);
  // The end of that press will not be heard now.
  dwell->longPressed = false;
}

void MozInputDispatcherCamSpace::update() {
  if (!dwell->input) return;
  // Any press at all, even one elsewhere, ends hovering.
  const bool hovered = dwell->input->IsMouseOver(transform()) && dwell->input->Presses().empty();
  setMozing(IsActiveAndEnabled() && Data() && (dwell->longPressed || hovered));
}

void MozInputDispatcherCamSpace::onLongPressStarted(const input::LongPressStartedEvent& event) {
  // Data is checked when the hold begins, so data that arrives during a hold does not start a
  // preview until the next one.
  if (Data() && dynamic_cast<const input::TouchPress*>(event.Press.get())) {
    dwell->longPressed = true;
  }
}

void MozInputDispatcherCamSpace::setMozing(bool mozing) {
  // The new state is stored before the comparison and before the handler is called, so repeated
  // values return early and starts and stops alternate.
  if (std::exchange(dwell->currentlyMozing, mozing) == mozing || !dwell->mozHandler) return;
  if (mozing) {
    dwell->mozHandler->OnMozStarted(*this);
  } else {
    dwell->mozHandler->OnMozStopped(*this);
  }
}

}  // namespace cameraspace
}  // namespace hfi::core::ui::moz
