/*
 * Builds the app's scenes in code. The main scene has two parts: a lasting object, which carries
 * the services, input, menus and start-up, and a camera and backdrop that belong to the scene
 * itself. OpenAfterStartup leaves a scene name in a shared static, and BuildMain reads it while
 * adding the start-up, to choose between ending on the shelves and ending in that scene. The name
 * therefore has to be set before BuildMain runs.
 */
#include "app/main_scene.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/performance_metrics.h"
#include "content/diagnostics/client_error_reporter.h"
#include "content/loading/loader.h"
#include "engine/app/exit_application_control.h"
#include "engine/app/memory_watchdog.h"
#include "engine/debug/console_input.h"
#include "engine/events/event_dispatcher.h"
#include "engine/pooling/pool_manager.h"
#include "engine/scene/persist_on_load.h"
#include "foundation/commands/command_executor.h"
#include "foundation/commands/command_queue.h"
#include "hub/screens/room/box_art.h"
#include "hub/screens/room/room.h"
#include "hub/screens/splash.h"
#include "hub/startup/lodge_init.h"
#include "hub/startup/lodge_obb_configuration.h"
#include "input/event_system_builder.h"
#include "input/gestures/clicks.h"
#include "input/gestures/drags.h"
#include "input/gestures/multitouch.h"
#include "input/module/input_module_type_notifier.h"
#include "input/mouse/mouse_manager.h"
#include "lobby/chat/lodge_lobby_chat_provider.h"
#include "online/broadcast/broadcast_content_provider.h"
#include "online/games/game_services.h"
#include "online/session/lobby_session_provider.h"
#include "platform/notifications/platform_notifications_source.h"
#include "platform/social/social_service.h"
#include "platform/vocabulary.h"
#include "runtime/scene/camera.h"
#include "shell/app/app_commands.h"
#include "shell/app/app_components.h"
#include "shell/audio/amber_audio_controller.h"
#include "shell/menus/menu_widgets.h"
#include "shell/scenes/change_scene.h"
#include "shell/screen/safe_area.h"
#include "shell/screen/screen_settings.h"
#include "shell/screens/furniture.h"
#include "shell/screens/obb_loader.h"
#include "shell/screens/orders.h"
#include "shell/screens/status_signs.h"
#include "shell/startup/update_check.h"
#include "storage/localization/localization_provider.h"
#include "storage/saves/save_meta_data_provider.h"

namespace app {

namespace {

constexpr int kDesktopFrameRate = 60;

// Where start-up ends, with an empty name standing for the shelves. OpenAfterStartup writes it;
// AddStartup and StartInScene read it.
struct Destination {
  std::string scene;
};

/// The hub's start-up, but for where it ends.
class StartInScene : public LodgeInit {
 private:
  // The scene may have the debug console, which is built only at the end: a press meanwhile still opens it.
  void Awake() override { ConsoleInputWatcher::HearEarly(); }
  // A coroutine: the platform scenes are set up before the change of scene is yielded, and the
  // early listening begun in Awake ends only when the coroutine is resumed after that change.
  Routine firstSceneCommand() override {
    initPlatformScenes();
    co_yield Make<ChangeScene>(Static<Destination>().scene, /*forced=*/true);
    ConsoleInputWatcher::StopHearingEarly();
  }
};

/// An object whose components `Finder` finds.
SceneObject& AddServices(SceneObject& parent, std::string name) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.SetTag(Finder::TAG);
  return object;
}

void AddManagers(SceneObject& managers) {
  managers.AddComponent<GameManagers>();
  // Start-up would add one too late for the components that begin to listen when they start.
  managers.AddComponent<hfi::core::events::EventDispatcher>();
  managers.AddComponent<hfi::core::commands::CommandExecutor>();
  managers.AddComponent<hfi::core::commands::CommandQueue>();
  managers.AddComponent<amber::UpdateManager>();
  managers.AddComponent<amber::PoolManager>();
  managers.AddComponent<MemoryWatchdog>();
  managers.AddComponent<hfi::core::loading::Loader>();
  managers.AddComponent<amber::AmberAudioController>();
  managers.AddComponent<ldg::analytics::LDGAnalyticsManager>();
  managers.AddComponent<qiv::analytics::PerformanceMetrics>();
  managers.AddComponent<hfi::core::diagnostics::ClientErrorReporter>();
}

void AddStorage(SceneObject& storage) {
  using namespace Tessel::utils::localization::service;
  storage.AddComponent<saves::SaveMetaDataProvider>();
  storage.AddComponent<SqliteLocaleRepository>();
  storage.AddComponent<LocalizationProvider>().includeBuildLoc = true;
}

void AddEndorsers(SceneObject& endorsers) {
  endorsers.AddComponent<SceneChangeEndorser>();
  endorsers.AddComponent<LogoutEndorser>();
  endorsers.AddComponent<ExitApplicationEndorser>();
  endorsers.AddComponent<hfi::core::client::ExitApplicationControl>();
}

void AddScreenServices(SceneObject& screen) {
  screen.AddComponent<GLClearImmediate>();
  screen.AddComponent<GameScreenOrientation>();
  screen.AddComponent<SafeAreaManager>();
  screen.AddComponent<WatchForScreenSettingsChange>();
}

// The notifier sits on the event system's own object, while the press handling goes on a separate
// tagged child.
void AddInput(SceneObject& parent) {
  SceneObject& events = hfi::core::input::BuildEventSystem(parent);
  events.AddComponent<hfi::core::input::InputModuleTypeNotifier>();

  SceneObject& presses = AddServices(parent, "Presses");
  presses.AddComponent<hfi::core::input::InputManager>();
  presses.AddComponent<hfi::core::input::ClickDispatcher>();
  presses.AddComponent<hfi::core::input::DragDispatcher>();
  presses.AddComponent<hfi::core::input::MultitouchInputManager>();
  presses.AddComponent<qiv::src::menus::ConfigureMultiTouch>();
  auto& mouse = presses.AddComponent<hfi::core::input::MouseManager>();
  // The link is made by hand once both components exist, so code that runs while the mouse manager
  // is being added cannot count on it.
  mouse.CursorManager = presses.AddComponent<CursorManager>();
}

void AddPlatform(SceneObject& platform) {
  platform.AddComponent<PlatformProvider>();
  platform.AddComponent<hfi::core::social::SocialServiceProvider>();
}

// Handed to start-up as a function, so that a source is built only when one is asked for. The
// caller picks the address and the client; the acknowledgement setting is the same for each
// source.
auto MakeNotificationsSource(const std::string& url, const std::string& client) {
  using Source = platformCore::notifications::PlatformNotificationsSource;
  return std::make_shared<Source>(url, Source::NEVER_AUTO_ACKNOWLEDGE, client);
}

void AddStartup(SceneObject& startup) {
  // Read once for both decisions below, so that the painting ahead and the kind of start-up agree.
  // A start in a named scene skips the painting.
  const bool endsOnShelves = Static<Destination>().scene.empty();
  if (endsOnShelves) {
    // The covers take longer to paint than the rest of the start-up before the shelves: workers begin on them
    // at once, and the splash leaves them time to finish.
    hub::room::PaintBoxArtAhead();
    hub::room::PaintRoomAhead();
  }
  // StartInScene is a LodgeInit too, so the settings below apply to either. They are assigned
  // after the component is added, and code that runs during the adding does not see them.
  LodgeInit& init = endsOnShelves ? startup.AddComponent<LodgeInit>() : startup.AddComponent<StartInScene>();
  init.highQualityTargetFrameRate = kDesktopFrameRate;
  init.makeNotificationsSource = MakeNotificationsSource;
  startup.AddComponent<boardgames::menus::AutoUpdateCheck>();
}

// Each builder calls this with its own scene and not with the lasting object, so the camera goes
// when its scene does and the next scene brings another.
void AddCamera(SceneObject& scene) {
  SceneObject& camera = scene.CreateChild("Camera");
  camera.SetTag(runtime::kMainCameraTag);
  camera.AddComponent<runtime::Camera>().SetBackground(theme::kLodge.ground);
}

}  // namespace

void BuildMain(SceneObject& scene) {
  SceneObject& lasting = scene.CreateChild("App");
  // The services, menus and start-up all hang below this object and rely on it to outlast a change
  // of scene.
  lasting.AddComponent<PersistOnLoad>();
  // The managers go in ahead of the other services, because the event dispatcher among them has to
  // be there before components that listen from their start.
  AddManagers(AddServices(lasting, "Managers"));
  AddServices(lasting, "Session").AddComponent<ldg::chat::LodgeLobbySessionProvider>();
  AddServices(lasting, "Chat").AddComponent<ldg::chat::LodgeLobbyChatProvider>();
  AddPlatform(AddServices(lasting, "Platform"));
  online::AddGameServices(AddServices(lasting, "Games"));
  AddServices(lasting, "Broadcast")
      .AddComponent<boardgames::src::broadcast::motd::BroadcastContentProvider>();
  AddStorage(AddServices(lasting, "Storage"));
  AddEndorsers(AddServices(lasting, "Endorsers"));
  AddScreenServices(AddServices(lasting, "Screen"));
  AddInput(lasting);
  // Menus and signs hang from the lasting object too, so that they remain when the scene changes.
  shell::BuildMenuFurniture(lasting);
  shell::BuildStatusSigns(theme::ScreenCanvas(lasting, "Signs", shell::Orders::kSpinners));
  // Last of the lasting parts, so that the services, input and signs are in place before start-up
  // is added.
  AddStartup(AddServices(lasting, "Startup"));

  AddCamera(scene);
  // Belongs to the scene and not to the lasting object, so it leaves with the scene when start-up
  // moves on.
  hub::BuildSplashBackdrop(theme::ScreenCanvas(scene, "Backdrop"));
}

// A call after BuildMain no longer changes which start-up was added, though StartInScene reads the
// name afresh when it reaches its end.
void OpenAfterStartup(std::string scene) { Static<Destination>().scene = std::move(scene); }

void BuildObbLoader(SceneObject& scene) {
  AddCamera(scene);
  // This scene builds no lasting object, so it needs an event system of its own for its input.
  hfi::core::input::BuildEventSystem(scene);
  shell::BuildObbLoader(theme::ScreenCanvas(scene, "Loader"))
      .sceneObject()
      .AddComponent<LodgeObbConfiguration>();
}

// Nothing but a camera, which leaves a plain screen in the ground colour.
void BuildLoading(SceneObject& scene) { AddCamera(scene); }

void BuildSplash(SceneObject& scene) {
  AddCamera(scene);
  hub::BuildSplash(theme::ScreenCanvas(scene, "Splash"));
}

}  // namespace app
