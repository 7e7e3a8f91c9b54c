#pragma once

#include <string>

#include "input/context/input_context.h"
#include "input/event_system_builder.h"
#include "runtime/ui/canvas_group.h"
#include "shell/dialogs/dialog_services.h"
#include "shell/screens/furniture.h"
#include "shell/screens/kit.h"
#include "shell/screens/preview.h"
#include "support/ui_test.h"
#include "theme/screen_registry.h"

/// The services and furniture that the app keeps across scenes, with the English texts.
class ScreenTest : public UiTest {
 protected:
  ScreenTest() {
    theme::Screens::UseEnglishTexts();
    main->KeepAcrossScenes();
    Assemble([this] {
      hfi::core::input::BuildEventSystem(main);
      shell::BuildMenuFurniture(*main);
    });
    Assemble([this] { shell::AddScreenServices(*main); });
    RunFrames();
  }

  /// Long enough for any screen to have opened or closed.
  void RunTransition() { RunSeconds(0.6); }

  /// The label on screen that reads exactly so.
  static Ref<runtime::Label> Shown(const std::string& text) {
    for (const auto& label : runtime::FindComponentsOfType<runtime::Label>()) {
      if (label->VisibleText() == text) return label;
    }
    return nullptr;
  }

  static bool ClicksAreBlocked() {
    return Finder::FindOrThrow<qiv::src::menus::ClickShield>().shield->BlocksRaycasts();
  }

  static bool InputIsBlocked() {
    const auto context =
        Finder::FindOrThrow<hfi::core::input::context::InputContextManager>().ActiveContext();
    return context && context->SuppressGlobalInput();
  }

  Ref<SceneObject> main = SceneObject::Create("Main");
};
