#pragma once

#include "engine/events/event_extensions.h"
#include "input/gestures/clicks.h"
#include "input/gestures/drags.h"
#include "support/flat_stage.h"
#include "support/ui_test.h"

/// A card on a board, before a camera, and the services that turn presses on them into events.
class PressTest : public UiTest {
 protected:
  using InputFeed = runtime::InputFeed;
  using MouseButton = runtime::MouseButton;
  using TouchPhase = runtime::TouchPhase;

  static constexpr Vector2 kOnCard{150, 150};
  static constexpr Vector2 kOnBoard{350, 350};
  static constexpr Vector2 kOnNothing{900, 600};

  PressTest() {
    // Every slop is then 30 pixels.
    device->display.dpi = 100;
    SpawnService<hfi::core::input::ClickDispatcher>();
    SpawnService<hfi::core::input::DragDispatcher>();
    RunFrames();
  }

  /// Notes each E on `source` in `seen`, as its class without "Event", after `prefix`.
  template <class E>
  void Note(Object& source, std::string prefix = "") {
    hfi::core::events::AddListener<E>(source, &dispatcher, [this, prefix](E& event) {
      std::string name = TypeOf(event).ShortName();
      name = prefix + name.substr(0, name.rfind("Event"));
      if (const auto* click = dynamic_cast<hfi::core::input::ClickedEvent*>(&event)) {
        name += std::to_string(click->Consecutive);
      }
      seen.push_back(name);
    });
  }

  void Finger(int finger, TouchPhase phase, Vector2 position) {
    InputFeed::Finger(finger, phase, position);
    RunFrames();
  }

  void Mouse(bool down, MouseButton button = MouseButton::Left) {
    InputFeed::Mouse(button, down);
    RunFrames();
  }

  /// Coming onto the screen is no movement yet, so this takes two steps.
  void MoveMouseTo(Vector2 position) {
    Hover(position + 1.0F);
    Hover(position);
  }

  std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  hfi::core::events::EventDispatcher& dispatcher = SpawnService<hfi::core::events::EventDispatcher>();
  hfi::core::input::InputManager& input = SpawnService<hfi::core::input::InputManager>();
  runtime::Camera& camera = FlatStage::AddCamera();
  SceneObject& board = FlatStage::AddTile("Board", {0, 0, 400, 400}, 20);
  SceneObject& card = FlatStage::AddTile("Card", {100, 100, 100, 100}, 10, board);
};
