/*
 * Runs start-up as one routine: logging and screen first, then the services found in the scene,
 * the language, the app's hooks and the player's prompts. The order matters, since the hooks fill
 * in `client` for later steps and the texts must be loaded before any dialog. `startUp` ends by
 * starting `promptUserForOptionsAndAdvance`, which leads to `loadFirstScene`. From there either
 * the `Bootstrap` takes over or `firstSceneCommand` opens the menus and finally sets
 * `initialized`, which the intro waits for.
 */
#include "shell/startup/game_init.h"

#include <fstream>

#include "content/analytics/analytics_manager.h"
#include "content/analytics/app_events.h"
#include "content/notifications/notifications.h"
#include "engine/app/client_version.h"
#include "engine/events/event_dispatcher.h"
#include "foundation/commands/command_executor.h"
#include "foundation/logging/debug.h"
#include "foundation/lookup/game_managers.h"
#include "runtime/assets/resources.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "serialization/json/reflection_type_initializer.h"
#include "serialization/session/session_provider.h"
#include "shell/app/rate_prompt_handler.h"
#include "shell/broadcast/message_of_the_day.h"
#include "shell/localization/init_localization.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_change_model.h"
#include "shell/scenes/scene_names.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/external_permissions.h"
#include "shell/startup/update_check.h"
#include "storage/account/kest_account_source.h"
#include "storage/saves/save_meta_data_provider.h"
#include "storage/settings/prefs.h"

namespace Application = runtime::Application;
using hfi::core::session::SessionProvider;
using TextLocalization::Locale;

namespace {

/// Narrower than `TextLocalization::SystemLocale`: only these are chosen without the player's asking.
Locale LocaleOf(runtime::SystemLanguage language) {
  using enum runtime::SystemLanguage;
  // All three Chinese settings lead to zh_CN, and a language without a case, such as Spanish, to
  // English.
  switch (language) {
    case Chinese:
    case ChineseSimplified:
    case ChineseTraditional:
      return Locale::zh_CN;
    case Czech:
      return Locale::cs_CZ;
    case French:
      return Locale::fr_FR;
    case German:
      return Locale::de_DE;
    case Italian:
      return Locale::it_IT;
    case Russian:
      return Locale::ru_RU;
    case Ukrainian:
      return Locale::uk_UA;
    default:
      return Locale::en_US;
  }
}

void InitializeLogging() {
  Logging::Debug::InitializeLoggerWithOverride(std::make_shared<Logging::OverrideLogger>());
  Logging::Debug::EnableLoggingForAI(false);
}

void ShowDiagnosticsIfAllowed() {
  if (!Prefs().AllowDiagnostics.Get()) return;
  // Without the template the app simply starts with no display.
  if (const auto display = runtime::Resources::LoadTemplate("diagnostics/DiagnosticsDisplay")) {
    Instantiate(*display).KeepAcrossScenes();
  }
}

void AddAccountProvider(SessionProvider& session) {
  using namespace hfi::core::account;
  auto& accounts = session.sceneObject().AddComponent<AccountProvider>();
  accounts.SetFactory(std::make_shared<AmberAccountProvider>());
  accounts.SetSource(std::make_shared<KestAccountSource>(accounts, session));
}

}  // namespace

void GameInit::RegisterManagers() {
  // Calling this again adds no second dispatcher, and without managers it does nothing.
  if (const auto managers = Finder::TryFind<GameManagers>()) {
    managers->sceneObject().GetOrAddComponent<hfi::core::events::EventDispatcher>();
  }
}

bool GameInit::isBatchMode() {
  // The arguments in this file are separated by zero bytes, so each read yields one whole
  // argument: "app", then "-batchmode". Only an exact match counts. Where the file cannot be
  // opened, the loop does not run and the answer is false.
  std::ifstream arguments("/proc/self/cmdline");
  for (std::string argument; std::getline(arguments, argument, '\0');) {
    if (argument == "-batchmode" || argument == "--batchmode") return true;
  }
  return false;
}

Routine GameInit::startUp() {
  using namespace qiv::analytics;

  InitializeLogging();
  hfi::core::data::ReflectionTypeInitializer::Initialize();
  RegisterManagers();
  ShowDiagnosticsIfAllowed();
  configureScreen();

  // These managers are required: if one is missing, start-up stops here with an exception and does
  // not go on half built.
  auto& executor = Finder::FindOrThrow<hfi::core::commands::CommandExecutor>();
  const Ref session = Finder::FindOrThrow<SessionProvider>();
  const Ref analytics = Finder::FindOrThrow<AnalyticsManager>();
  AnalyticsSingleton::setAnalytics(analytics);
  // Must run before `client` is read, both on the next line and later in `addNotifications`.
  initClientVersion();
  ClientVersion::SetClient(client);
  initDeepLinking();

  const Locale locale = chooseLocale();
  // A guess from the system's language is stored too, so it is made once and then stands, even if
  // the system's language changes.
  Prefs().SavedLocale.Set(locale);
  // Waited for, because the prompts further on show translated texts.
  co_yield executor.Execute(Make<InitLocalization>(locale));

  initAttributes();
  configureSharedPrefs();
  AddAccountProvider(*session);
  CommandUtil::Execute(initPlatformSocial());
  addNotifications(session->sceneObject());
  session->sceneObject().AddComponent<SceneChangeModel>();
  Finder::FindOrThrow<saves::SaveMetaDataProvider>().Init();
  analytics->logAnalyticsMessage(std::make_shared<AnalyticsApplicationStart>());
  StartRoutine(promptUserForOptionsAndAdvance());
}

void GameInit::configureScreen() const {
  runtime::Screen::SetKeepAwake(true);
  // Turned off so that the target frame rate set next paces the frames.
  runtime::Screen::SetVerticalSync(false);
  runtime::Screen::SetTargetFrameRate(getPreferredTargetFrameRate());
}

int GameInit::getPreferredTargetFrameRate() const {
  // Consoles keep the platform's own rate, so neither of the two fields applies to them.
  if (Application::IsConsolePlatform()) return runtime::DisplaySettings::kPlatformFrameRate;
  return Application::IsMobilePlatform() ? standardQualityTargetFrameRate : highQualityTargetFrameRate;
}

Locale GameInit::chooseLocale() const {
  if (!fallbackToSystemLanguage) return Locale::en_US;
  const Locale saved = Prefs().SavedLocale.Get();
  // xx_XX stands for no saved choice. With it, a German system gives de_DE; a saved fr_FR stays
  // French on any system.
  return saved == Locale::xx_XX ? LocaleOf(Application::Language()) : saved;
}

void GameInit::addNotifications(SceneObject& session) const {
  auto& notifications = session.AddComponent<hfi::core::notifications::Notifications>();
  // Calling an empty function would throw. The component is added in either case, just without a
  // source.
  if (makeNotificationsSource) {
    notifications.SetSource(makeNotificationsSource(Prefs().NotificationURL.Get(), client));
  }
}

Routine GameInit::initPlatformSocial() {
  if (Prefs().DisableEngineSocial.Get()) co_return;
  if (const auto provider = Finder::TryFind<IEngineSocialProvider>()) {
    co_yield provider->Initialize();
  }
}

Routine GameInit::promptUserForOptionsAndAdvance() {
  const std::string packageName = Application::ProductInfo().identifier;
  // Each prompt is waited for, so the two do not overlap and no scene loads behind an open
  // question.
  co_yield CommandUtil::Execute(Make<PromptForAndroidExternalPermissions>(packageName));
  co_yield CommandUtil::Execute(Make<PromptForUpdateCheck>());
  loadFirstScene();
}

void GameInit::loadFirstScene() {
  const Ref<Bootstrap> bootstrap = Bootstrap::instance();
  // A bootstrap bound for the main menu needs no detour and takes the usual path. For `Other`, the
  // base `Continue` does nothing, so a derived class has to override it.
  if (bootstrap && bootstrap->Destination != BootstrapDestination::MainMenu) {
    bootstrap->Continue();
  } else {
    CommandUtil::Execute(firstSceneCommand());
  }
}

Routine GameInit::firstSceneCommand() {
  namespace RatePromptHandler = hfi::core::rateprompt::RatePromptHandler;

  co_yield StepThrough(Make<ChangeScene>(SceneNames::Menus(), /*forced=*/true));
  // The lookup has to follow the scene change, since the renderer comes with the menus.
  co_yield StepThrough(Finder::FindOrThrow<qiv::src::menus::DefaultDialogRenderer>().Show());
  co_yield StepThrough(Make<boardgames::src::broadcast::ShowMOTD>());
  RatePromptHandler::SetupRatePromptText({.header = "Rate the App",
                                          .body = "Enjoying Corsairs?  Please, take a moment to rate it.",
                                          .rateTheAppButton = "Rate the App",
                                          .remindMeLaterButton = "Remind me Later",
                                          .rejectButton = "No Thanks"});
  // Passes the preference itself and not its value, so that the handler can store a new count.
  RatePromptHandler::UpdateSignificantEventCount(Prefs().SignificantEventCount);
  co_yield StepThrough(setAsInitialized());
}

Routine GameInit::setAsInitialized() {
  // Gives the screens just opened a frame before those who poll the flag, such as `IntroLoader`,
  // move on.
  co_yield NextFrame();
  initialized = true;
}
