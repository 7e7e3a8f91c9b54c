#pragma once

#include "input/event_system_builder.h"
#include "support/ui_test.h"
#include "theme/kit.h"
#include "theme/screen_registry.h"

/// An empty canvas with English texts, ready for a player's hands.
class KitTest : public UiTest {
 protected:
  KitTest() {
    theme::Screens::UseEnglishTexts();
    hfi::core::input::BuildEventSystem();
  }

  theme::Box canvas = theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas");
};
