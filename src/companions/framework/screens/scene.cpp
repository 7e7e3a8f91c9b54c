/*
 * Builds the objects that companion scenes share, and enters their screens in the registry.
 * Furnish sets up the controllers, the prompt scopes, the camera and the backdrop; BuildViewStack
 * comes after it, because it fetches the TwitterPlugin that Furnish adds. The three Register
 * functions form a chain: a prompt screen is registered as a plain one, and a plain one as an
 * animated one, which prepares the stage and delays the opening by a frame.
 */
#include "companions/framework/screens/scene.h"

#include "companions/framework/screens/shared_screens.h"
#include "companions/framework/services/twitter_plugin.h"
#include "companions/framework/views/managers.h"
#include "engine/files/hfi_file_io.h"
#include "engine/files/paths.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/scene/camera.h"
#include "shell/hints/moz.h"
#include "shell/screens/preview.h"
#include "shell/screens/tooltip.h"
#include "theme/screen_registry.h"

namespace companions {
namespace {

using namespace theme;
namespace Orders = shell::Orders;

void BuildCamera(SceneObject& scene, const Look& look) {
  SceneObject& camera = scene.CreateChild("Camera");
  camera.SetTag(runtime::kMainCameraTag);
  camera.AddComponent<runtime::Camera>().SetBackground(look.palette.ground);
}

Box BuildBackdrop(SceneObject& scene, const Look& look) {
  const Box backdrop =
      ScreenCanvas(scene, "BackdropCanvas", kBackdropOrder).InPalette(look.palette).Stack().Named("Backdrop");
  backdrop.Picture(look.Art("key"))->SetFocus(look.keyArtFocus);
  // Comes after the picture in the same stack, so it lies over the art and dims it with the ground
  // tone, from 0.84 to 0.94 opaque.
  backdrop.Stack().Named("Veil").Backed({Tone::Ground, 0.84F}, {Tone::Ground, 0.94F});
  return backdrop;
}

barrow::HomeButtonView& BuildHomeButton(Box canvas) {
  // Alone in a holder, which each view lets its keys and pad reach (`UIManager::showView`), from the edge of
  // the view too.
  const Box holder = canvas.Stack().Named("Home").Stretch();
  const ButtonWidget button = holder.IconButton("arrow_back").Named("Back").Sound(runtime::Sounds::kBack);
  canvas.Object().GetOrAddComponent<hfi::core::input::WayBackNavigation>().wayBack = button;
  // The offset is taken from the upper left corner, so the negative y moves the button down into
  // the screen. It starts hidden, and stays so until a view calls for it.
  auto& view = button.Pin(Anchor::UpperLeft, {kPageMargin, -kWideGap}).Hidden().Add<barrow::HomeButtonView>();
  button.OnClick(view, &barrow::HomeButtonView::OnHomeButtonClicked);
  return view;
}

/// Gives the data controllers their `Start` first.
Routine OpenWhenStarted(std::function<Routine()> open) {
  // The routine holds open by value, so the function is still there after this wait even if the
  // caller's own is gone.
  co_yield NextFrame();
  co_yield StepThrough(open());
}

}  // namespace

Box detail::Furnish(SceneObject& scene, ScreenController& screen, const Look& look,
                    shell::PromptTable prompts, shell::Unscoped unscoped) {
  SceneObject& controllers = screen.sceneObject();
  controllers.SetTag(Finder::TAG);
  // The right side of an assignment is evaluated first, so the plugin is already on the object
  // when the manager is added.
  controllers.AddComponent<CompanionsManager>().twit = controllers.AddComponent<TwitterPlugin>();

  // The table is this function's own copy. It must be complete before BuildPrompters reads it, and
  // the companion's own entries are already in it at this point.
  AddSharedPrompts(prompts, look);
  const shell::PromptScopes scopes = shell::BuildPrompters(scene, prompts, look.palette, unscoped);
  screen.menusScope = scopes.menus;
  screen.settingsScope = scopes.settings;
  screen.popupScope = scopes.popup;
  screen.curtainScope = scopes.curtain;
  // IsWorldSpaceInteractable goes through this list; without it no prompt would ever block the
  // world.
  screen.prompters = scopes.prompters;

  // The hints of the icon buttons; a preview's stage already has them.
  if (!scene.GetComponentInChildren<ldg::moz::MozManager>()) {
    shell::BuildHintOverlay(scene);
  }
  BuildCamera(scene, look);
  return BuildBackdrop(scene, look);
}

Managers& BuildViewStack(SceneObject& scene, ScreenController& screen, const Look& look) {
  const Box pages = ScreenCanvas(scene, "Pages", Orders::kPages).InPalette(look.palette);
  screen.uiContainer = pages.Stack().Named("Views");
  // One button serves under both names. The back key of a page reaches it through backButton, the
  // home button's own logic through homeButton.
  screen.homeButton = screen.backButton = BuildHomeButton(pages);

  const Box popups = ScreenCanvas(scene, "Popups", Orders::kPopupPrompts).InPalette(look.palette);
  screen.modalBlockerContainer = popups.Stack().Named("Blocker");
  screen.popupContainer = popups.Stack().Named("Stack");
  SetDialogTemplates(screen);

  auto& managers = screen.sceneObject().AddComponent<Managers>();
  // The screen controller is itself the UIManager, so both fields refer to the same object.
  managers.csc = screen;
  managers.ui = screen;
  managers.twit = screen.GetComponent<TwitterPlugin>();
  return managers;
}

void RegisterScreen(const std::string& name, runtime::SceneBuilder buildScene, std::function<void()> open) {
  RegisterAnimatedScreen(name, std::move(buildScene), [open = std::move(open)] {
    open();
    // The callback gives nothing to wait for, so two frames are allowed after it, besides the one
    // that OpenWhenStarted waits before it.
    return WaitFrames(2);
  });
}

void RegisterAnimatedScreen(const std::string& name, runtime::SceneBuilder buildScene,
                            std::function<Routine()> open) {
  const auto build = [buildScene = std::move(buildScene)](Box canvas) {
    // The scene brings canvases of its own, so the one handed in is hidden and its parent serves
    // as the stage.
    SceneObject& stage = *canvas.Hidden().Object().Parent();
    shell::AddPreviewServices(stage);
    // Made before the scene is built, so that controllers which look for saved games as they start
    // find the folder.
    hfi::core::fileio::HFIFileIO::Directory::CreateDirectory(Paths::AppDataPath("savedgames"));
    buildScene(stage);
    // Needs a ScreenController somewhere in the built scene, since the result is used unchecked.
    // Disabling it here, before its first frame, keeps startUp from running, so no landing screen
    // competes with the one that is opened.
    stage.GetComponentInChildren<ScreenController>()->SetEnabled(false);
  };
  // The captured function is const inside the lambda, so each opening passes on a copy and the
  // screen can be opened again.
  Screens::Register(name, build, [open = std::move(open)] { return OpenWhenStarted(open); });
}

void RegisterPromptScreen(const std::string& name, runtime::SceneBuilder buildScene,
                          std::function<PromptPtr()> makePrompt) {
  RegisterScreen(name, std::move(buildScene), [makePrompt = std::move(makePrompt)] {
    // The prompt is made at each opening and not at registration, so makePrompt can use data that
    // exists only once the scene has started.
    CommandUtil::Execute(Display(ModalScope::None, makePrompt()));
  });
}

}  // namespace companions
