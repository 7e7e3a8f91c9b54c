/*
 * On each frame's input phase the event system that was enabled first updates the listening input
 * modules on its object, picks one as current and lets it process input; the others stay
 * subscribed but do nothing. Separately it keeps the selected object, and tells the old and the
 * new one of a change through `ExecuteEvents`. A flag held during those calls refuses a nested
 * change. The list of enabled systems is shared, and enabling and disabling keep it up to date.
 */
#include "runtime/ui/events/event_system.h"

#include <fmt/format.h>

#include "runtime/core/frame.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/statics.h"
#include "runtime/ui/events/collider_mouse.h"
#include "runtime/ui/events/execute_events.h"

namespace runtime {
namespace {

struct EventSystems {
  std::vector<EventSystem*> enabled;
};

}  // namespace

EventSystem& InputModule::eventSystem() const { return *GetComponent<EventSystem>(); }

Ref<EventSystem> EventSystem::Current() {
  const auto& enabled = Static<EventSystems>().enabled;
  return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::SetSelectedObject(const Ref<SceneObject>& object) {
  BaseEventData cause;
  SetSelectedObject(object, cause);
}

void EventSystem::SetSelectedObject(const Ref<SceneObject>& object, BaseEventData& cause) {
  if (selected.Get() == object.Get()) return;
  if (selecting) {
    Log::Error(fmt::format("Cannot select '{}' while the selection is changing.",
                           object ? object->Name() : "nothing"));
    return;
  }
  selecting = true;
  const ScopeExit done([this] { selecting = false; });
  // A copy, because `object` is a reference and a deselect handler may change the variable behind
  // it.
  const Ref<SceneObject> next = object;
  // While this runs, `SelectedObject` still gives the old object; the select handlers below
  // already see the new one.
  ExecuteEvents::Execute(selected, &IDeselectHandler::OnDeselect, cause);
  selected = next;
  ExecuteEvents::Execute(selected, &ISelectHandler::OnSelect, cause);
}

bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
  return currentModule && currentModule->IsPointerOverSceneObject(pointerId);
}

void EventSystem::OnEnable() {
  Static<EventSystems>().enabled.push_back(this);
  everyFrame = FrameEvent(FramePhase::Input).Subscribe([this] { RunLogged([this] { runModules(); }, this); });
}

void EventSystem::OnDisable() {
  everyFrame.Reset();
  // The current module gets its `DeactivateModule` even when the whole system goes.
  changeModule(nullptr);
  std::erase(Static<EventSystems>().enabled, this);
}

void EventSystem::runModules() {
  // Checked anew in each frame, so the next system in the list takes over once the first is
  // disabled.
  if (Current() != this) return;
  Static<ColliderMouse>().Update();

  const SceneObject& object = sceneObject();
  for (int index = 0; index < object.ComponentCount(); ++index) {
    if (auto* module = ExecuteEvents::AsHandler<InputModule>(object.ComponentAt(index))) {
      module->UpdateModule();
    }
  }

  InputModule* module = chooseModule();
  const bool isNew = currentModule != module;
  if (isNew) {
    changeModule(module);
  }
  // A module that has just become current and is only woken by its input waits until the next
  // frame to process.
  if (module && (!isNew || module->ProcessesActivatingInput())) {
    module->Process();
  }
}

InputModule* EventSystem::chooseModule() {
  // The current module stays if no module asks to be activated; without a usable one, the first
  // enabled module is taken. A module that does ask wins over the current one, even if that still
  // works.
  InputModule* fallback =
      currentModule && currentModule->IsActiveAndEnabled() ? currentModule.Get() : nullptr;
  const SceneObject& object = sceneObject();
  for (int index = 0; index < object.ComponentCount(); ++index) {
    auto* module = ExecuteEvents::AsHandler<InputModule>(object.ComponentAt(index));
    if (module && module->ShouldActivateModule()) return module;
    if (!fallback) fallback = module;
  }
  return fallback;
}

void EventSystem::changeModule(InputModule* next) {
  if (currentModule) currentModule->DeactivateModule();
  currentModule = next;
  if (next) next->ActivateModule();
}

}  // namespace runtime
