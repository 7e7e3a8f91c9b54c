#include "theme/screens/gallery.h"

#include "input/module/event_system_extensions.h"
#include "runtime/ui/widgets/selectable.h"
#include "support/ui_test.h"
#include "theme/screen_registry.h"

namespace theme {
namespace {

class GalleryTest : public UiTest {
 protected:
  GalleryTest() {
    Screens::RegisterScene();
    RegisterGalleryScreens();
  }

  static std::string Selected() {
    const Ref<SceneObject> selected = hfi::core::input::SelectedObject();
    return selected ? selected->Name() : "";
  }
};

// The back arrow or close cross in the header of each of the gallery's frames is reached by a move up from
// the control beneath it, as the rest of their controls are by moves, and leads back down to it.
TEST_F(GalleryTest, TheWayBackInTheHeaderIsReachedByMoves) {
  for (const auto& [screen, beneath] :
       {std::pair{"theme/Popup", "kit.gallery.password.hint"}, {"theme/ScrollingPage", "Azimuth"}}) {
    SCOPED_TRACE(screen);
    RunToEnd(Screens::Open(screen));
    Press(KeyCode::PadLeftStick);
    const auto controls = runtime::Selectable::All();
    const auto under = std::ranges::find_if(controls, [&](const Ref<runtime::Selectable>& control) {
      const auto label = control->GetComponentInChildren<runtime::Label>();
      return control->sceneObject().Name() == beneath || (label && label->Text() == beneath);
    });
    ASSERT_NE(under, controls.end());
    (*under)->Select();

    Press(KeyCode::PadUp);
    EXPECT_EQ(Selected(), "Back");
    Press(KeyCode::PadDown);
    EXPECT_EQ(hfi::core::input::SelectedObject().Get(), &(*under)->sceneObject());
  }
}

}  // namespace
}  // namespace theme
