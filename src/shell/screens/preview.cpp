/*
 * Fills a stage with the services that a screen needs when it is drawn without the rest of the
 * app, and enters dialogs in the screen registry. Each service is looked up first and added when
 * it is missing, so calls can be repeated, or made inside the running app, without doubling one. A
 * registered dialog has two steps, build and show, which share a reference to it.
 */
#include "shell/screens/preview.h"

#include "content/loading/loader.h"
#include "engine/pooling/pool_manager.h"
#include "foundation/commands/command_executor.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/dialogs/dialog_services.h"
#include "shell/hints/moz.h"
#include "shell/screens/furniture.h"
#include "shell/screens/orders.h"
#include "shell/screens/standard_dialogs.h"
#include "shell/screens/status_signs.h"
#include "shell/screens/tooltip.h"
#include "shell/status/spinner.h"
#include "theme/screen_registry.h"

namespace shell {
namespace {

template <class Service>
void addIfMissing(SceneObject& services) {
  if (Finder::TryFind<Service>()) return;
  services.AddComponent<Service>();
}

}  // namespace

void AddScreenServices(SceneObject& parent) {
  SceneObject& services = parent.CreateChild("Services");
  services.SetTag(Finder::TAG);
  addIfMissing<hfi::core::commands::CommandExecutor>(services);
  addIfMissing<amber::UpdateManager>(services);
  addIfMissing<amber::PoolManager>(services);
  if (!Loader::Instance()) {
    services.AddComponent<Loader>();
  }
  if (!Finder::TryFind<qiv::src::menus::ClickShield>()) {
    BuildClickShield(parent);
  }
  if (!Finder::TryFind<ldg::moz::MozManager>()) {
    BuildHintOverlay(parent);
  }
}

void AddPreviewServices(SceneObject& parent) {
  // The basic services come first; the notices and the signs follow on canvases of their own, at
  // orders 100 and 200, so a busy sign is drawn in front of a notice.
  AddScreenServices(parent);
  // Work that a screen starts shows its busy sign, and tells of a failure in a notice, as in the app.
  if (!Finder::TryFind<qiv::src::menus::ErrorDialog>()) {
    BuildStandardDialogs(theme::ScreenCanvas(parent, "StandardDialogs", Orders::kStandardDialogs));
  }
  if (!Finder::TryFind<qiv::src::menus::QivSpinner>()) {
    BuildStatusSigns(theme::ScreenCanvas(parent, "Signs", Orders::kSpinners));
  }
}

void detail::RegisterDialogScreen(const std::string& name, std::function<void(SceneObject& canvas)> build,
                                  std::function<void(DialogRenderer&)> fill) {
  // Both callbacks hold this one reference: building sets it and showing reads it, so building has
  // to come first. Building again points it at the new dialog.
  const auto built = std::make_shared<Ref<DialogRenderer>>();
  theme::Screens::Register(
      name,
      [built, build = std::move(build)](theme::Box canvas) {
        AddPreviewServices(*canvas.Object().Parent());
        build(canvas);
        *built = canvas.Object().GetComponentInChildren<DialogRenderer>();
      },
      [built, fill = std::move(fill)] {
        fill(**built);
        return (*built)->Show();
      });
}

}  // namespace shell
