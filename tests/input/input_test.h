/*
 * Gives tests a canvas, a working event system and helpers that build controls on it and record
 * what they do. The member initialisers make the canvas and then the event system before the
 * constructor body runs its frames, so a test starts with both in place.
 */
#pragma once

#include "input/event_system_builder.h"
#include "input/module/event_system_extensions.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/input_field.h"
#include "support/ui_test.h"

/// A canvas and the app's own event system.
class InputTest : public UiTest {
 protected:
  InputTest() { RunFrames(); }

  /// A control that can be hit.
  template <class T>
  static T& Add(SceneObject& parent, std::string name, Rect area = {0, 0, 100, 40}) {
    SceneObject& object = MakeRect(parent, std::move(name), area);
    object.AddComponent<runtime::Image>();
    return object.AddComponent<T>();
  }

  /// A button that notes its clicks in `seen`.
  runtime::Button& AddButton(SceneObject& parent, const std::string& name, Rect area = {0, 0, 100, 40}) {
    auto& button = Add<runtime::Button>(parent, name, area);
    // The name is captured by copy, because callers pass temporaries such as std::to_string(row)
    // that are gone before the first click.
    button.onClick.AddListener(&button, [this, name] { seen.push_back(name); });
    return button;
  }

  template <class Field = runtime::PlainInputField>
  static Field& AddField(SceneObject& parent, std::string name, Rect area) {
    auto& field = Add<Field>(parent, std::move(name), area);
    field.textComponent = MakeRect(field.sceneObject(), "Text").template AddComponent<runtime::PlainLabel>();
    field.textComponent->rectTransform().Stretch();
    return field;
  }

  /// Wakes the pad's module with a button that means nothing.
  void PickUpPad() { Press(KeyCode::PadLeftStick); }

  // Gives an empty string when nothing is selected, so tests should name the objects that they
  // select.
  static std::string Selected() {
    const Ref<SceneObject> selected = hfi::core::input::SelectedObject();
    return selected ? selected->Name() : "";
  }
  static std::string ModuleType() {
    return hfi::core::input::GetCurrentModuleType(runtime::EventSystem::Current());
  }
  // Empties the notes as it hands them over, so the next check sees only what came after this one.
  std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  SceneObject& canvas = MakeCanvas();
  // Keeps naming the first event system even if a test destroys that and builds another.
  SceneObject& eventSystem = hfi::core::input::BuildEventSystem();
};
