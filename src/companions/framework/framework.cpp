/*
 * Enters samples of the shared prompts and dialogs in the screen registry, all on one kind of
 * sample scene. A prompt is registered with a function that makes it, a dialog with one that opens
 * it on the scene's UIManager.
 */
#include "companions/framework/framework.h"

#include "companions/framework/screens/scene.h"
#include "companions/framework/screens/shared_screens.h"
#include "companions/framework/screens/small_screens.h"

namespace companions {
namespace {

const Look kSampleLook{"barrow", theme::kBarrow};
constexpr const char* kTitle = "confirm.exit.game.title";
constexpr const char* kBody = "confirm.exit.game.body";

void BuildSampleScene(SceneObject& scene) {
  const auto companion =
      BuildCompanionScene<ScreenController>(scene, kSampleLook, shell::PromptTable("companions"));
  // The view stack needs the screen controller that the line above creates, so the order matters.
  BuildViewStack(scene, companion.screen, kSampleLook);
}

template <class PromptClass, class... Arguments>
void RegisterSharedPrompt(Arguments... arguments) {
  // The arguments are captured by value, since the function may run long after this call has
  // returned. Each run makes a new prompt.
  RegisterPromptScreen("companions/" + TypeOf<PromptClass>().ShortName(), BuildSampleScene,
                       [arguments...] { return std::make_shared<PromptClass>(arguments...); });
}

void RegisterDialog(const std::string& name, void (*open)(UIManager&)) {
  // The UIManager is looked up when the screen is opened, as registration itself builds no scene
  // to find it in.
  RegisterScreen("companions/" + name, BuildSampleScene, [open] { open(Finder::Find<UIManager>()); });
}

}  // namespace

void Register() {
  RegisterSmallScreens();

  RegisterSharedPrompt<AboutPrompt>();
  RegisterSharedPrompt<SettingsPrompt>(true);
  RegisterSharedPrompt<ConfirmPrompt>(kTitle, kBody, "OK");
  RegisterSharedPrompt<ConfirmOrCancelPrompt>(kTitle, kBody, "OK", "Cancel");

  RegisterDialog("OkDialog", [](UIManager& ui) { ui.okDialog({}, kTitle, kBody, "OK"); });
  RegisterDialog("ConfirmDialog", [](UIManager& ui) { ui.confirmDialog({}, kTitle, kBody, "OK", "Cancel"); });
  RegisterDialog("ConfirmDialogWithClose",
                 [](UIManager& ui) { ui.confirmDialogWithClose({}, kTitle, kBody, "OK", "Cancel"); });
  RegisterDialog("SettingsDialog",
                 [](UIManager& ui) { ui.showPopupTemplate(ViewTemplate(BuildSettingsDialog)); });
}

}  // namespace companions
