/*
 * Puts together the event system object: first the components that both modules share, then a
 * pointer module and a gamepad module. The modules sit on the same object, so the type string that
 * addModule writes into a module and into its strategies is what pairs them.
 */
#include "input/event_system_builder.h"

#include "foundation/lookup/finder.h"
#include "input/dispatch/pointer_event_dispatcher.h"
#include "input/dispatch/selected_object_event_dispatcher.h"
#include "input/module/composite_input_module.h"
#include "input/module/module_type_views.h"
#include "input/navigation/keyboard_focus.h"
#include "input/navigation/selection_navigators.h"
#include "input/navigation/selectors.h"
#include "runtime/device/screen.h"

namespace hfi::core::input {
namespace {

using namespace compositeModule;

void addEventSystem(SceneObject& object) {
  // A finger trembles by a distance on the glass, however many pixels that is.
  constexpr float kDragInches = 1.0F / 16;
  auto& system = object.AddComponent<EventSystem>();
  // A sixteenth of an inch is 20 pixels at 320 dpi but only 6 at 96. The larger of this and the
  // system's preset threshold counts, so a low or zero dpi never lowers it.
  system.pixelDragThreshold = std::max(system.pixelDragThreshold, runtime::Screen::Dpi() * kDragInches);

  auto& detector = object.AddComponent<inputDetection::EngineInputDetector>();
  // SelectedObjectEventDispatcher has the same names as its defaults for submit, cancel and the
  // two move axes. Rename one here and it must be renamed there.
  detector.buttons = {"Submit", "Cancel"};
  detector.axes = {"Horizontal", "Vertical", "PadScroll"};
  detector.gamepadOnlyAxes = {"PadHorizontal", "PadVertical", "PadScroll"};
  detector.GamepadInputEnabled = true;

  object.AddComponent<context::InputContextManager>();
  object.AddComponent<context::GlobalInputDispatcher>();
  object.AddComponent<CurrentInputModuleType>();
  object.AddComponent<selectOnActivation::ContextualOnActivationSelector>();
}

/// The module's type also names its strategies.
template <class Activator, class Navigator, class Dispatcher>
CompositeInputModule& addModule(SceneObject& object, const std::string& type) {
  object.AddComponent<Activator>().activationStrategy = type;
  object.AddComponent<Navigator>().navigationStrategy = type;
  // A dispatcher's strategy name starts out as kAnyStrategy; only this assignment ties it to one
  // module.
  object.AddComponent<Dispatcher>().eventDispatchStrategy = type;

  auto& module = object.AddComponent<CompositeInputModule>();
  module.activationStrategy = module.initialSelectionStrategy = type;
  module.navigationStrategy = module.eventDispatchStrategy = type;
  module.typeIdentifier = module.persistenceIdentifier = type;
  return module;
}

void addPointerModule(SceneObject& object) {
  auto& module = addModule<ActivateModuleOnPointerUnlessTyping, navigation::NoNavigationNavigator,
                           eventDispatch::PointerEventDispatcher>(object, "Pointer");
  module.allowPersistentSelection = false;
}

// At 6 moves a second a held direction repeats about every 0.17 seconds, against 0.1 at the
// dispatcher's default of 10. The first move does not wait.
void addGamepadModule(SceneObject& object) {
  addModule<ActivateModuleOnGamepadOrArrowKeys, navigation::AxialSelectionNavigator,
            eventDispatch::SelectedObjectEventDispatcher>(object, std::string(kGamepadModuleType));
  // Slow enough that one tap of a key is one step of a slider or a list.
  object.GetComponent<eventDispatch::SelectedObjectEventDispatcher>()->moveEventsAllowedPerSecond = 6;
  // Has to follow addModule, which adds the activator that is looked up here.
  object.AddComponent<KeyboardFocus>().navigationActivator =
      object.GetComponent<ActivateModuleOnGamepadOrArrowKeys>();
}

}  // namespace

// Does not look for an existing event system, so a second call builds a second one.
SceneObject& BuildEventSystem(const Ref<SceneObject>& parent) {
  SceneObject& object = parent ? parent->CreateChild("EventSystem") : SceneObject::Create("EventSystem");
  object.SetTag(Finder::TAG);
  Assemble([&object] {
    addEventSystem(object);
    addPointerModule(object);
    addGamepadModule(object);
  });
  return object;
}

}  // namespace hfi::core::input
